// Owns a descriptor of the operating system (a file, a socket, a pipe end) and closes it.
#pragma once

#include <utility>

namespace tw {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int value) : _value(value) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _value(std::exchange(other._value, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(_value, other._value);
        return *this;
    }
    ~FileDescriptor();

    int get() const { return _value; }
    explicit operator bool() const { return _value >= 0; }

private:
    int _value = -1;
};

} // namespace tw
