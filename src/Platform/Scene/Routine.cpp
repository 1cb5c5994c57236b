/*
 * Drives coroutines step by step: each co_await records in the promise when the routine may go on,
 * and Advance resumes it once that holds. A routine that awaits another keeps it in its promise
 * and advances it first.
 */
#include "Platform/Scene/Routine.h"

#include "Platform/Scene/Time.h"

using RoutinePromise = Routine::promise_type;

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Advance(Moment moment) {
    RoutinePromise& promise = handle.promise();
    // The outer routine goes on in the same call in which its inner one ends.
    if (promise.Inner ? promise.Inner->Advance(moment) : !promise.IsDue(moment)) return true;
    promise.Inner.reset();
    handle.resume();
    if (promise.Failure) std::rethrow_exception(promise.Failure);
    return !handle.done();
}

bool RoutinePromise::IsDue(Moment moment) const {
    if (moment != ResumeAt) return false;
    return moment == Moment::PhysicsStep ||
           (Time::Frame() >= EarliestFrame && Time::PreciseNow() >= EarliestTime && Time::Real() >= EarliestRealTime);
}

RoutinePromise::Pause RoutinePromise::await_transform(NextFrame) {
    ResumeAt = Moment::Frame;
    EarliestFrame = Time::Frame() + 1;
    return {};
}

RoutinePromise::Pause RoutinePromise::await_transform(WaitPhysicsStep) {
    ResumeAt = Moment::PhysicsStep;
    return {};
}

RoutinePromise::Pause RoutinePromise::await_transform(WaitSeconds wait) {
    // The frame condition applies too, so a wait of 0 seconds begun in frame 10 still lasts until
    // frame 11.
    EarliestTime = Time::PreciseNow() + wait.Seconds;
    return await_transform(NextFrame{});
}

RoutinePromise::Pause RoutinePromise::await_transform(WaitRealSeconds wait) {
    EarliestRealTime = Time::Real() + wait.Seconds;
    return await_transform(NextFrame{});
}

RoutinePromise::Pause RoutinePromise::await_transform(Routine inner) {
    // Runs the inner routine at once; if it ends without waiting, the outer one does not suspend.
    if (!inner.Advance(Moment::Frame)) return {{}, true};
    Inner = std::make_unique<Routine>(std::move(inner));
    return {};
}
