#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

// What a routine can co_await, besides another Routine.
struct NextFrame {};
struct WaitPhysicsStep {};  // resumes right after the next step
struct WaitSeconds {
    float Seconds;  // scaled
};
struct WaitRealSeconds {
    float Seconds;
};

// Work that spans frames: a coroutine handed to Component::StartRoutine. Take parameters by value, and never write
// one as a capturing lambda, since neither references nor captures outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine();

    enum class Moment { Frame, PhysicsStep };
    // Runs on if its wait is over at this moment. Returns false once it has ended; rethrows what it threw.
    bool Advance(Moment moment);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

struct Routine::promise_type {
    struct Pause : std::suspend_always {
        bool Skip = false;
        bool await_ready() const { return Skip; }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }

    Pause await_transform(NextFrame);
    Pause await_transform(WaitPhysicsStep);
    Pause await_transform(WaitSeconds wait);
    Pause await_transform(WaitRealSeconds wait);
    Pause await_transform(Routine inner);

    bool IsDue(Moment moment) const;

    Moment ResumeAt = Moment::Frame;
    int EarliestFrame = 0;
    double EarliestTime = 0;
    float EarliestRealTime = 0;
    std::unique_ptr<Routine> Inner;
    std::exception_ptr Failure;
};
