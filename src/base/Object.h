#pragma once

#include <atomic>
#include <cstdint>

namespace tw {

class ClassType;
class Object;
struct Instance;

namespace detail {

/// The counts of one object. It outlives the object for as long as any pointer remembers it, which is how every
/// kind of pointer knows that its object is gone.
struct Lifeline {
    std::atomic<Object*> object;
    std::atomic<int> strong{1};
    std::atomic<int> weak{1}; ///< All strong holders together count as one.
    bool expired = false;
    bool sceneOwned = false;
};

} // namespace detail

/// The base of everything that lives behind a `Ptr`. Derive from it virtually (`public virtual Object`), so that a
/// class can implement several interfaces. The count is the object's own: a constructor may already hand out `this`.
class Object {
public:
    Object();
    /// A copy is a new object with counts of its own.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// This object seen through the field table of its most derived class that has one (see Fields.h).
    virtual Instance fields();
    static const ClassType& staticType();

    bool isExpired() const { return _lifeline->expired; }
    detail::Lifeline* lifeline() const { return _lifeline; }

    /// How many objects exist in the process, for leak checks.
    static std::int64_t liveCount();

protected:
    /// Delegates and routines hold a scene-owned object weakly: its scene decides when it ends.
    void markSceneOwned() { _lifeline->sceneOwned = true; }
    /// From now on every `Weak` and `Ref` to this object tests false, although a `Ptr` may still keep its memory.
    void expire() { _lifeline->expired = true; }

private:
    detail::Lifeline* _lifeline;
};

/// Something whose end is an explicit act with effects on the game. Destructors only free; they never dispose.
class IDisposable : public virtual Object {
public:
    virtual void Dispose() = 0;
};

} // namespace tw
