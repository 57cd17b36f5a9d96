// A one-shot HTTP server on 127.0.0.1 for tests of the HTTP stream: it accepts one
// connection within a time limit, records the request head and answers it (or holds
// the connection silently for a while). Bounded in time; it stops by itself.
#pragma once
#include <string>
#include <thread>

namespace test {

class LoopbackServer {
 public:
  // `answer` is sent as it is after the request head; with `silentMs` > 0 nothing is
  // sent and the connection is held that long.
  explicit LoopbackServer(std::string answer, int silentMs = 0, int acceptWithinMs = 2000);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  // Waits until the server has finished; the request head, "" when none came.
  std::string Request();

 private:
  void Serve(std::string answer, int silentMs, int acceptWithinMs);
  int listenFd_ = -1;
  int port_ = 0;
  std::string request_;
  std::thread thread_;
};

}  // namespace test
