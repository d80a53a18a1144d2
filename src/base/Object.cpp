#include "base/Object.h"

#include "base/Fields.h"

namespace tw {
namespace {

std::atomic<std::int64_t> liveObjects{0};

} // namespace

Object::Object() : _lifeline(new detail::Lifeline{this}) {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
    // Still linked: this is a local, a member, or its constructor threw. Pointers handed out so far become empty.
    if (_lifeline->object.exchange(nullptr)) {
        detail::releaseStrong(_lifeline);
    }
}

Instance Object::fields() {
    return {&staticType(), this};
}

const ClassType& Object::staticType() {
    static const ClassType& type = *new ClassType(typeid(Object), "Object", {});
    return type;
}

std::int64_t Object::liveCount() {
    return liveObjects.load(std::memory_order_relaxed);
}

} // namespace tw
