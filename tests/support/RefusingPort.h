#pragma once
// A port on 127.0.0.1 that refuses connections: bound, never listened on, held while the object
// lives, so a request to it fails at once with no connection.

namespace testsupport {

class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int Port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

}  // namespace testsupport
