// A minimal HTTP/1.0 client stream. Every step is bounded in time so that a server
// that is down, slow or silent can never hang the game.
#include "platform/internal/http_stream.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace pf::internal {

namespace {

std::atomic<int> httpPort{80};
std::atomic<int> httpTimeoutMs{3000};

// Host names and paths go into the request line and the Host header as they are, so
// anything that could end a line or a field there is refused.
bool PlainPrintable(const std::string& s) {
  for (unsigned char c : s) {
    if (c <= 32 || c >= 127) return false;
  }
  return !s.empty();
}

// Connects within the time limit; -1 on failure.
int ConnectWithin(const std::string& host, int port, int timeoutMs) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
  int fd = -1;
  for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
    fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
    if (fd < 0) continue;
    bool ok = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
    if (!ok && errno == EINPROGRESS) {
      pollfd p{fd, POLLOUT, 0};
      int error = 0;
      socklen_t len = sizeof error;
      ok = ::poll(&p, 1, timeoutMs) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0;
    }
    if (!ok) {
      ::close(fd);
      fd = -1;
    }
  }
  freeaddrinfo(found);
  if (fd < 0) return -1;
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  return fd;
}

bool SendAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

class HttpStream : public Stream {
 public:
  explicit HttpStream(int fd) : fd_(fd) {}
  ~HttpStream() override { close(); }

  int read(void* buf, int count) override {
    if (fd_ < 0 || ended_ || count <= 0) return 0;
    if (!headersSkipped_) SkipHeaders();
    auto* out = static_cast<char*>(buf);
    int done = 0;
    while (done < count && !ended_) {
      int n = Receive(out + done, count - done);
      if (n <= 0) break;
      done += n;
    }
    pos_ += done;
    return done;
  }
  int write(const void*, int) override { return 0; }
  int seek(int64_t) override { return -1; }
  int64_t pos() override { return pos_; }
  int64_t size() override { return pos_; }
  bool eof() override { return fd_ < 0 || ended_; }
  void close() override {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
  }

 private:
  // Bytes received, 0 once the answer ended or the time limit passed.
  int Receive(char* buf, int count) {
    for (;;) {
      ssize_t n = ::recv(fd_, buf, size_t(count), 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ended_ = true;
      return n < 0 ? 0 : int(n);
    }
  }

  // The status line and the headers end at the first empty line.
  void SkipHeaders() {
    headersSkipped_ = true;
    std::string tail;
    char c;
    while (Receive(&c, 1) == 1) {
      if (c == '\r') continue;
      tail += c;
      if (tail.size() > 2) tail.erase(0, tail.size() - 2);
      if (tail == "\n\n") return;
    }
  }

  int fd_;
  bool ended_ = false;
  bool headersSkipped_ = false;
  int64_t pos_ = 0;
};

}  // namespace

void set_http_settings(int port, int timeoutMs) {
  httpPort = port;
  httpTimeoutMs = timeoutMs;
}

StreamRef open_http_stream(const Text& address) {
  const std::string text = text_to_latin1(address);
  const size_t slash = text.find('/');
  const std::string host = text.substr(0, slash);
  const std::string path = slash == std::string::npos ? "/" : text.substr(slash);
  if (!PlainPrintable(host) || !PlainPrintable(path) || text_from_latin1(text) != address) return nullptr;
  const int fd = ConnectWithin(host, httpPort, httpTimeoutMs);
  if (fd < 0) return nullptr;
  if (!SendAll(fd, "GET " + path + " HTTP/1.0\r\nHost: " + host + "\r\n\r\n")) {
    ::close(fd);
    return nullptr;
  }
  return std::make_shared<HttpStream>(fd);
}

}  // namespace pf::internal
