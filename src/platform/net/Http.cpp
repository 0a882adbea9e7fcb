/*
 * Runs HTTP transfers on one curl thread while callers and their callbacks stay on the main
 * thread. A request becomes a `Transfer`, is registered in `completions` and queued under `mutex`;
 * the curl thread takes it in `TakeRequests`, drives it through the shared multi handle and
 * settles it in `End`. `Respond` then wraps the reply in a call that `Tend` runs on the main
 * thread at `FrameStage::Background`. Ids tie the two sides together, so when an owner dies its id
 * travels back through `cancelled` and the transfer is released.
 */
#include "platform/net/Http.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/net/detail/Completions.h"
#include "platform/scene/Application.h"

namespace platform {

namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 100;
constexpr long kFirstSuccess = 200, kLastSuccess = 299;

/// One transfer as the curl thread sees it.
struct Transfer {
    uint64_t id = 0;
    std::string url;
    std::string form;  ///< Set for a POST.
    bool isPost = false;
    std::filesystem::path file;  ///< Set for a download to a file.
    HttpLimits limits;

    CURL* easy = nullptr;
    FILE* out = nullptr;
    std::filesystem::path partFile;
    size_t received = 0;
    bool isTooLarge = false;
    // libcurl writes here for as long as `easy` exists, so the buffer lives in the transfer
    // itself.
    char errorText[CURL_ERROR_SIZE] = {};
    HttpReply reply;
};

// libcurl passes a size of 1, so `count` is the number of bytes. Any return value other than
// `count` makes libcurl abort the transfer, which also covers a short `fwrite` on a full disk.
// With a limit of 100 and 90 bytes received, 10 more are accepted and 11 are refused whole.
size_t OnBytes(char* data, size_t, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (transfer.received + count > transfer.limits.maxBytes) {
        transfer.isTooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    transfer.received += count;
    if (transfer.out) return std::fwrite(data, 1, count, transfer.out);
    transfer.reply.body.append(data, count);
    return count;
}

/// Why an address cannot be requested, or nothing when it can.
std::string CheckAddress(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string problem;
    char* host = nullptr;
    char* scheme = nullptr;
    // The parser reads "http:///name" as if "name" were the host, so the authority is checked on the text itself.
    size_t authority = url.find("://");
    if (authority == std::string::npos || url.find_first_of("/?#", authority + 3) == authority + 3 ||
        authority + 3 == url.size()) {
        problem = "the address has no host";
    } else if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        problem = "malformed address";
    } else if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
               (std::string_view(scheme) != "http" && std::string_view(scheme) != "https")) {
        problem = "only http and https addresses can be requested";
    } else if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK || !*host) {
        problem = "the address has no host";
    }
    // Either pointer is still null when an earlier test ended the chain, which `curl_free`
    // accepts.
    curl_free(host);
    curl_free(scheme);
    curl_url_cleanup(parsed);
    return problem.empty() ? problem : problem + ": \"" + url + "\"";
}

/// The curl thread with its transfers. Answers go back through `completions`.
class HttpSystem : public Object {
public:
    HttpSystem() {
        static std::once_flag once;
        // libcurl's global setup belongs to the process, so it must not be repeated for each
        // `HttpSystem`.
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
        Application::Current().At(FrameStage::Background).Add(this, [this] { Tend(); });
        // Started last, because `Run` uses `multi` at once.
        thread = std::thread([this] { Run(); });
    }

    // The flag is set before the wakeup, so the thread leaves its poll and sees it. Only after the
    // join may this thread touch `running`, and the easy handles must leave `multi` before it is
    // cleaned up. Requests still open are never answered.
    ~HttpSystem() override {
        isStopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& [id, transfer] : running) Release(*transfer);
        curl_multi_cleanup(multi);
    }

    // Called on the main thread, as `Register` requires. Even a bad address is answered through
    // `completions`, so `done` is never called from within this method.
    void Start(const Object& owner, std::unique_ptr<Transfer> transfer, HttpDone done) {
        uint64_t id = completions.Register(owner);
        transfer->id = id;
        // Works in two steps: the curl thread hands in the reply and gets back a call without
        // arguments, which the main thread runs later.
        auto answer = [done = std::move(done)](HttpReply reply) {
            return [done, reply = std::move(reply)]() mutable { done(reply); };
        };
        if (std::string problem = CheckAddress(transfer->url); !problem.empty()) {
            completions.Finish(id, answer(HttpReply{.error = problem}));
            return;
        }
        // The answer and the transfer go in under one lock. Otherwise the curl thread could finish
        // a transfer before its answer is known, and `Respond` would drop the reply.
        std::lock_guard lock(mutex);
        answers.emplace(id, std::move(answer));
        incoming.push_back(std::move(transfer));
        curl_multi_wakeup(multi);
    }

    detail::Completions completions;

private:
    using Reply = std::function<std::function<void()>(HttpReply)>;

    // Runs on the main thread each Background stage. The curl handles belong to the other thread,
    // so abandoned ids are only queued here and the curl thread does the releasing.
    void Tend() {
        std::vector<uint64_t> abandoned = completions.TakeAbandoned();
        if (!abandoned.empty()) {
            std::lock_guard lock(mutex);
            cancelled.insert(cancelled.end(), abandoned.begin(), abandoned.end());
            curl_multi_wakeup(multi);
        }
        completions.Deliver();
    }

    void Run() {
        while (!isStopping) {
            TakeRequests();
            int active = 0;
            curl_multi_perform(multi, &active);
            // `active` is reused here for the number of messages left; its value is not needed.
            while (CURLMsg* message = curl_multi_info_read(multi, &active)) {
                if (message->msg != CURLMSG_DONE) continue;
                Transfer* transfer = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
                // `End` removes the easy handle, which invalidates `message`, so the transfer and
                // the result are read from it beforehand.
                End(*transfer, message->data.result);
            }
            // Sleeps until there is network activity, a wakeup from `Start`, `Tend` or the
            // destructor, or 100 ms have passed.
            curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }

    // Swaps the queues out so that files are opened and handles set up without holding up the main
    // thread. `Respond` locks `mutex` itself, so calling it under the lock would deadlock.
    void TakeRequests() {
        std::vector<std::unique_ptr<Transfer>> added;
        std::vector<uint64_t> dropped;
        {
            std::lock_guard lock(mutex);
            added.swap(incoming);
            dropped.swap(cancelled);
        }
        for (auto& transfer : added) {
            if (Begin(*transfer)) {
                running.emplace(transfer->id, std::move(transfer));
            } else {
                Respond(*transfer);
            }
        }
        // Must follow the additions: a request queued and cancelled between two rounds is then
        // found in `running` and stopped. In the other order it would run to its end for nobody.
        // An id that has already ended matches nothing here, which is harmless.
        for (uint64_t id : dropped) {
            if (auto found = running.find(id); found != running.end()) {
                Release(*found->second);
                running.erase(found);
            }
            std::lock_guard lock(mutex);
            answers.erase(id);
        }
    }

    // Answers false only with `reply.error` set and no easy handle made; the caller then responds
    // without adding the transfer to `running`.
    bool Begin(Transfer& transfer) {
        if (!transfer.file.empty()) {
            std::error_code error;
            std::filesystem::create_directories(transfer.file.parent_path(), error);
            transfer.partFile = transfer.file;
            // "a.png" is received as "a.png.part" in the same folder, so the finished file can be
            // moved into place by a rename.
            transfer.partFile += ".part";
            transfer.out = std::fopen(transfer.partFile.c_str(), "wb");
            if (!transfer.out) {
                transfer.reply.error = "cannot write " + transfer.partFile.string();
                return false;
            }
        }
        CURL* easy = transfer.easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
        // libcurl keeps this address, as it does those of the form and the error buffer. They stay
        // valid because the transfer is on the heap and moving its `unique_ptr` does not move it.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        // Keeps libcurl from using signals for timeouts, which is unsafe in a program with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(transfer.limits.seconds * 1000.f));
        // Refuses a reply whose announced length is too large before its body comes; `OnBytes`
        // catches the ones that announce none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(transfer.limits.maxBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBytes);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
        if (transfer.isPost) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(transfer.form.size()));
            // The text is not copied by libcurl, so `form` must stay unchanged until the handle is
            // released.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.form.c_str());
        }
        curl_multi_add_handle(multi, easy);
        return true;
    }

    void End(Transfer& transfer, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        HttpReply& reply = transfer.reply;
        reply.status = int(status);
        // Tested first, because a stop by `OnBytes` also arrives as a plain write error. A
        // transport error comes before the status, so a 200 whose body broke off still fails.
        if (transfer.isTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            reply.error = fmt::format("the reply is larger than {} bytes", transfer.limits.maxBytes);
        } else if (result != CURLE_OK) {
            reply.error = *transfer.errorText ? transfer.errorText : curl_easy_strerror(result);
        } else if (status < kFirstSuccess || status > kLastSuccess) {
            reply.error = fmt::format("the server answered {}", status);
        }
        if (transfer.out) {
            // Closing flushes the last buffered bytes and can fail although every `fwrite`
            // succeeded, so the rename waits for its result.
            bool isWritten = std::fclose(transfer.out) == 0;
            transfer.out = nullptr;
            std::error_code error;
            if (reply.IsSuccess() && isWritten) std::filesystem::rename(transfer.partFile, transfer.file, error);
            if (reply.IsSuccess() && (!isWritten || error)) reply.error = "cannot write " + transfer.file.string();
            // Discards a failed download; after a successful rename there is nothing left to
            // remove.
            std::filesystem::remove(transfer.partFile, error);
        }
        if (!reply.IsSuccess()) reply.body.clear();
        Respond(transfer);
        // Copied because erasing the entry destroys `transfer`.
        uint64_t id = transfer.id;
        Release(transfer);
        running.erase(id);
    }

    void Respond(Transfer& transfer) {
        std::lock_guard lock(mutex);
        auto found = answers.find(transfer.id);
        // The owner was destroyed and the answer already erased, so the reply is dropped.
        if (found == answers.end()) return;
        completions.Finish(transfer.id, found->second(std::move(transfer.reply)));
        answers.erase(found);
    }

    // Can be called on a transfer at any stage, since each handle is cleared once released. The
    // file is still open only when the transfer was cut short by cancelling or shutdown, so its
    // part file is deleted.
    void Release(Transfer& transfer) {
        if (transfer.easy) {
            curl_multi_remove_handle(multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        if (transfer.out) {
            std::fclose(transfer.out);
            transfer.out = nullptr;
            std::error_code ignored;
            std::filesystem::remove(transfer.partFile, ignored);
        }
    }

    CURLM* multi = nullptr;
    std::atomic<bool> isStopping = false;
    std::map<uint64_t, std::unique_ptr<Transfer>> running;  ///< The curl thread's own.
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;  ///< Guarded by `mutex`, as are the two below.
    std::vector<uint64_t> cancelled;
    std::map<uint64_t, Reply> answers;
    std::thread thread;
};

// Escapes names and values, so that "=" and "&" only ever separate: the field "a b" with value
// "1&2" becomes "a%20b=1%262".
std::string EncodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        char* encodedName = curl_easy_escape(nullptr, name.data(), int(name.size()));
        char* encodedValue = curl_easy_escape(nullptr, value.data(), int(value.size()));
        if (!form.empty()) form += '&';
        form += fmt::format("{}={}", encodedName, encodedValue);
        curl_free(encodedName);
        curl_free(encodedValue);
    }
    return form;
}

void Send(const Object& owner, std::unique_ptr<Transfer> transfer, HttpDone done) {
    AppState<HttpSystem>().Start(owner, std::move(transfer), std::move(done));
}

}  // namespace

void Http::Get(const Object& owner, std::string url, HttpDone done, HttpLimits limits) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = std::move(url);
    transfer->limits = limits;
    Send(owner, std::move(transfer), std::move(done));
}

void Http::PostForm(const Object& owner, std::string url, const FormFields& fields, HttpDone done, HttpLimits limits) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = std::move(url);
    transfer->isPost = true;
    transfer->form = EncodeForm(fields);
    transfer->limits = limits;
    Send(owner, std::move(transfer), std::move(done));
}

void Http::Download(const Object& owner, std::string url, std::filesystem::path file, HttpDone done,
                    HttpLimits limits) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = std::move(url);
    transfer->file = std::move(file);
    transfer->limits = limits;
    Send(owner, std::move(transfer), std::move(done));
}

size_t Http::PendingCount() {
    return AppState<HttpSystem>().completions.PendingCount();
}

}  // namespace platform
