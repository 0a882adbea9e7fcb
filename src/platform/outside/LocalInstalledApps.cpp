/*
 * Answers whether an application counts as installed from a JSON record that is read again on each
 * query. No copy is kept in memory, so an edit to the file shows at the next call. Setting a
 * status reads that record, changes one entry and writes the whole of it back.
 */
#include "platform/outside/LocalInstalledApps.h"

#include <nlohmann/json.hpp>

#include "platform/outside/CallLog.h"
#include "platform/outside/detail/JsonFile.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/storage/DataFolder.h"

namespace platform {

namespace {

constexpr const char* kService = "installedApps";

}  // namespace

InstalledApps& InstalledApps::Instance() {
    return LocalInstalledApps::Local();
}

LocalInstalledApps& LocalInstalledApps::Local() {
    return AppState<LocalInstalledApps>();
}

std::filesystem::path LocalInstalledApps::File() const {
    return DataFolder() / "installed-apps.json";
}

bool LocalInstalledApps::IsInstalled(std::string_view applicationId) const {
    CallLog::Record(kService, "IsInstalled", {{"applicationId", applicationId}});
    try {
        nlohmann::json apps = detail::ReadJsonFile(File(), nlohmann::json::object());
        auto found = apps.find(applicationId);
        // Only a JSON true counts: 1 or "true" gives false, as does a root that is not an object,
        // where `find` returns `end()`.
        return found != apps.end() && found->is_boolean() && found->get<bool>();
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("cannot read " + File().string() + ": " + error.what());
        return false;
    }
}

void LocalInstalledApps::SetInstalled(std::string_view applicationId, bool installed) {
    nlohmann::ordered_json apps = nlohmann::ordered_json::object();
    try {
        apps = detail::ReadJsonFile(File(), nlohmann::json::object());
    } catch (const nlohmann::json::exception&) {
        // A damaged record is replaced.
    }
    // A file can parse and still hold, say, an array, on which the string key below would throw.
    // Starting over with an object drops that content, while a proper object keeps its other ids.
    if (!apps.is_object()) apps = nlohmann::ordered_json::object();
    apps[std::string(applicationId)] = installed;
    detail::WriteJsonFile(File(), apps);
}

}  // namespace platform
