/*
 * Runs jobs on two worker threads and brings their results back to the frame loop. A job returns a
 * second call; the worker hands that to `completions` under the id from `Register`, and the
 * handler at the `Background` stage delivers it. `NextFrame` takes the same way back without a
 * worker.
 */
#include "platform/net/Background.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "platform/net/detail/Completions.h"
#include "platform/scene/Application.h"

namespace platform {

namespace {

constexpr int kWorkerCount = 2;

class Workers : public Object {
public:
    Workers() {
        Application::Current().At(FrameStage::Background).Add(this, [this] {
            completions.TakeAbandoned();
            completions.Deliver();
        });
        for (int i = 0; i < kWorkerCount; ++i) threads.emplace_back([this] { Work(); });
    }

    ~Workers() override {
        {
            std::lock_guard lock(mutex);
            // Set under the lock, so a worker about to sleep cannot miss it. The joins below then
            // wait for jobs already running.
            isStopping = true;
        }
        wake.notify_all();
        for (auto& thread : threads) thread.join();
    }

    void Post(const Object& owner, std::function<std::function<void()>()> job) {
        // Registered before it is queued, since a worker may finish the job at once.
        uint64_t id = completions.Register(owner);
        {
            std::lock_guard lock(mutex);
            queue.emplace_back(id, std::move(job));
        }
        wake.notify_one();
    }

    detail::Completions completions;

private:
    void Work() {
        for (;;) {
            std::pair<uint64_t, std::function<std::function<void()>()>> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return isStopping || !queue.empty(); });
                if (isStopping) return;  // queued work is dropped: nobody is left to answer
                // Jobs start in the order of posting, but with two workers they may finish in
                // another.
                job = std::move(queue.front());
                queue.pop_front();
            }
            // Runs without the lock, so a long job holds up neither `Post` nor the other worker.
            completions.Finish(job.first, job.second());
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<uint64_t, std::function<std::function<void()>()>>> queue;
    bool isStopping = false;
    std::vector<std::thread> threads;
};

}  // namespace

void Background::Post(const Object& owner, std::function<std::function<void()>()> job) {
    AppState<Workers>().Post(owner, std::move(job));
}

void Background::NextFrame(const Object& owner, std::function<void()> call) {
    detail::Completions& completions = AppState<Workers>().completions;
    completions.Finish(completions.Register(owner), std::move(call));
}

size_t Background::PendingCount() {
    return AppState<Workers>().completions.PendingCount();
}

}  // namespace platform
