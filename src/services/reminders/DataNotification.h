#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

/// The kinds of reminder.
enum class TypeNoti : int32_t { None = 0, Spin = 1, Open_App = 2 };

/// The titles and texts of one kind of reminder, drawn independently at random.
struct DataNoti {
    std::vector<std::string> ListTitles;
    std::vector<std::string> ListContents;
};

/// The reminder texts by kind.
struct DataNotification {
    std::map<TypeNoti, DataNoti> DictDataNoti;
};

}  // namespace game
