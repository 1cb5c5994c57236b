#pragma once

#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Scene/SceneObject.h"

// Which of a set of watched objects may have moved in the world since it was last asked, told by the objects
// themselves as they move. An object's place in the world changes only when its own pose or parent changes or an
// ancestor's does, and each of those tells its watchers; so a caller that would otherwise read every object's
// position after every frame reads only those that moved, and leaves the rest of memory alone. An ancestor that
// moves or changes parent counts as a move of every watched object, which is rare: in the universe it is the sectors
// being laid out again around a new active sector.
template <typename Token>
class MoveWatch {
public:
    MoveWatch() = default;
    MoveWatch(const MoveWatch&) = delete;
    MoveWatch& operator=(const MoveWatch&) = delete;

    // From now on, a move of the object, or of any ancestor it has now or later, hands back the token.
    void Watch(SceneObject& object, Token token) {
        watched.emplace_back(*this, object, token, false);
        WatchAncestors(object);
    }

    // Calls visit(token) once for each watched object still alive that may have moved since the last call.
    template <typename Visit>
    void TakeMoved(Visit visit) {
        if (std::exchange(everyMoved, false)) {
            for (Flag& flag : watched) {
                flag.pending = false;
                if (flag.object) visit(flag.token);
            }
        } else {
            for (Flag* flag : moved) {
                flag->pending = false;
                if (flag->object) visit(flag->token);
            }
        }
        moved.clear();
    }

private:
    struct Flag final : PoseWatcher {
        Flag(MoveWatch& owner, SceneObject& watchedObject, Token token, bool ancestor)
            : owner(owner), ancestor(ancestor), object(watchedObject), token(token) {
            watchedObject.AddWatcher(*this);
        }
        Flag(const Flag&) = delete;
        Flag& operator=(const Flag&) = delete;
        ~Flag() {
            if (SceneObject* alive = object.Get()) alive->RemoveWatcher(*this);
        }

        void OnPoseChanged() override { owner.Moved(*this); }
        void OnParentChanged() override {
            owner.Moved(*this);
            if (SceneObject* alive = object.Get()) owner.WatchAncestors(*alive);
        }

        // What a move reads comes first, beside the pointer that it is told through: a flag then lies across two cache
        // lines a quarter of the time, where what it read of itself did so half of the time.
        MoveWatch& owner;
        bool ancestor;         // of some watched object, watched for that object's sake
        bool pending = false;  // in the list of moved objects
        Ref<SceneObject> object;
        Token token;
    };

    void Moved(Flag& flag) {
        static_assert(offsetof(Flag, pending) < 24);
        if (flag.ancestor)
            everyMoved = true;
        else if (!std::exchange(flag.pending, true))
            moved.push_back(&flag);
    }

    void WatchAncestors(SceneObject& object) {
        for (Ref<SceneObject> up = object.GetParent(); up; up = up->GetParent())
            if (!ancestors.contains(up)) ancestors.emplace(up, std::make_unique<Flag>(*this, *up, Token{}, true));
    }

    // Side by side in the order they came, where each was a block of the heap of its own: in the universe every fleet
    // moves at every step, and its flag is then read among those of the fleets before it, which stay in the caches.
    // A deque, since a flag never moves once its object knows where it is.
    std::deque<Flag> watched;
    // By reference, so that a new object where a dead one lay is a new key.
    std::map<Ref<SceneObject>, std::unique_ptr<Flag>> ancestors;
    std::vector<Flag*> moved;
    bool everyMoved = false;
};
