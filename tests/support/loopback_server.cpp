/*
 * Runs a one-shot TCP server on the loopback address in a thread of its own. The constructor binds
 * a free port and starts Serve; Request and the destructor join that thread, so request_ is read
 * only after Serve has finished writing it.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

LoopbackServer::LoopbackServer(std::string answer, int silentMs, int acceptWithinMs) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname reads back below.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 4) != 0 || getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    // On any failure no thread starts, port() stays 0 and Request returns an empty string.
    return;
  }
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread(&LoopbackServer::Serve, this, std::move(answer), silentMs, acceptWithinMs);
}

LoopbackServer::~LoopbackServer() {
  if (thread_.joinable()) thread_.join();
  if (listenFd_ >= 0) ::close(listenFd_);
}

std::string LoopbackServer::Request() {
  if (thread_.joinable()) thread_.join();
  return request_;
}

void LoopbackServer::Serve(std::string answer, int silentMs, int acceptWithinMs) {
  pollfd p{listenFd_, POLLIN, 0};
  if (::poll(&p, 1, acceptWithinMs) != 1) return;
  int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  // The head ends at the first empty line; a stalled client cannot keep us past 2 s.
  pollfd c{fd, POLLIN, 0};
  char buf[512];
  // Reads until the head's blank line, 2 s of silence or the peer closing; bytes that arrive in
  // the same chunk after the head are kept in request_ too.
  while (request_.find("\r\n\r\n") == std::string::npos && ::poll(&c, 1, 2000) == 1) {
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    request_.append(buf, size_t(n));
  }
  // MSG_NOSIGNAL keeps a client that has already closed from raising SIGPIPE.
  if (silentMs > 0) ::usleep(useconds_t(silentMs) * 1000);
  else ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
  ::close(fd);
}

}  // namespace test
