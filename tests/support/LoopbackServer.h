#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <httplib.h>

namespace test {

/// A real HTTP server on 127.0.0.1, on a port of its own. A fixture adds its routes to `routes` and then calls
/// `Start`. Routes that must hang wait in `WaitForRelease` until `Release` or the end. Declare it as the fixture's
/// last member, so that it stops before the state its routes touch is gone.
class LoopbackServer {
public:
    /// `beforeStop` runs once the hanging routes are let go and before the server stops: the place to end the
    /// transfers that are still open, so that the server's threads are not left waiting on them.
    explicit LoopbackServer(std::function<void()> beforeStop = {}) : beforeStop(std::move(beforeStop)) {}
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        Release();
        if (beforeStop) beforeStop();
        if (!thread.joinable()) return;
        routes.stop();
        thread.join();
    }

    /// Binds a free port and serves `routes` on a thread of its own; returns once the server answers.
    void Start() {
        port = routes.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { routes.listen_after_bind(); });
        while (!routes.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    /// Lets every hanging route go on, now and from now on.
    void Release() {
        {
            std::lock_guard lock(mutex);
            isReleased = true;
        }
        release.notify_all();
    }
    bool IsReleased() const { return isReleased; }
    /// Waits with `lock`, which holds `mutex`, until `Release`; 10 s at most, so that a test that forgets cannot hang.
    void WaitForRelease(std::unique_lock<std::mutex>& lock) {
        release.wait_for(lock, std::chrono::seconds(10), [this] { return bool(isReleased); });
    }

    /// "127.0.0.1:PORT".
    std::string Host() const { return "127.0.0.1:" + std::to_string(port); }
    std::string Url(const std::string& path) const { return "http://" + Host() + path; }

    httplib::Server routes;
    /// Guards the release, and whatever state the routes share with the test.
    std::mutex mutex;

private:
    std::function<void()> beforeStop;
    int port = 0;
    std::thread thread;
    std::condition_variable release;
    std::atomic<bool> isReleased = false;
};

}  // namespace test
