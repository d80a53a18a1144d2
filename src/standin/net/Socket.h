#pragma once

#include <string>
#include <string_view>

namespace tw::standin {

/// A non-blocking TCP socket on loopback, closed at destruction.
class Socket {
public:
    Socket() = default;
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    ~Socket() { close(); }

    /// Port 0 takes a free one. Throws when the port cannot be had.
    static Socket listenOn(int port);

    bool isOpen() const { return _descriptor >= 0; }
    int descriptor() const { return _descriptor; }
    int port() const;

    /// Not open when nobody is waiting.
    Socket accept() const;
    /// Appends what has arrived, up to one buffer's worth; closes the socket when the peer has gone.
    bool receive(std::string& into);
    /// How many bytes the system took; closes the socket when the peer has gone.
    std::size_t send(std::string_view bytes);
    void close();

private:
    explicit Socket(int descriptor) : _descriptor(descriptor) {}

    int _descriptor = -1;
};

/// Lets a restarted server take its port again at once, but never share it with a running one.
void allowRebinding(int descriptor);

} // namespace tw::standin
