/*
 * Tests the "http::" stream against a local loopback server: a GET built from the address's path
 * returns only the body after the headers, then reports end of stream. Addresses that cannot be
 * reached or that hold a line break, a blank or a character above 8 bits open no stream at all. A
 * server that accepts but never answers makes a read return 0 once the configured time limit
 * passes. Each test points the stream at its own server's port with set_http_settings, and the
 * fixture restores the settings after every test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/files.h"
#include "platform/internal/http_stream.h"
#include "support/loopback_server.h"

namespace {

// The stream's port and time limit are set per test and put back afterwards.
class HttpStreamTest : public ::testing::Test {
 protected:
  void TearDown() override { pf::internal::set_http_settings(80, 3000); }
};

// Reads 64 bytes at a time until stream_read returns 0 or less, so a body of any length, such as
// the 11 bytes "thanks\r\nbye", is joined whole.
std::string ReadAll(const pf::StreamRef& s) {
  std::string body;
  char buf[64];
  int n;
  while ((n = pf::stream_read(s, buf, sizeof buf)) > 0) body.append(buf, size_t(n));
  return body;
}

TEST_F(HttpStreamTest, GetsThePathAndReadsTheBody) {
  test::LoopbackServer server("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nthanks\r\nbye");
  pf::internal::set_http_settings(server.port(), 2000);
  // The query's '+', '/' and '=' must reach the server unchanged; the request line checked after
  // closing shows the exact bytes sent.
  pf::StreamRef s = pf::open_stream(u"http::127.0.0.1/hiscores.php?dane=QUJD+/==&sum=-12", true, true);
  ASSERT_TRUE(s);
  EXPECT_EQ(ReadAll(s), "thanks\r\nbye");
  EXPECT_TRUE(pf::stream_eof(s));
  pf::close_stream(s);
  // HTTP/1.0 with a Host header taken from the address and a blank line ending the headers.
  EXPECT_EQ(server.Request(), "GET /hiscores.php?dane=QUJD+/==&sum=-12 HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
}

TEST_F(HttpStreamTest, UnreachableOrMalformedAddressesGiveNoStream) {
  int port = 0;
  {
    // The server is closed when this block ends, so its port is free and nothing answers there.
    test::LoopbackServer closed("", 0, 1);   // a port that nobody listens on once it is closed
    port = closed.port();
  }
  pf::internal::set_http_settings(port, 500);
  struct Case { const char* name; std::u16string address; };
  const Case cases[] = {
      {"nothing listens", u"http::127.0.0.1/x"},
      {"unknown host", u"http::no-such-host.invalid/x"},
      {"no host", u"http::/x"},
      {"line break in the path", u"http::127.0.0.1/x\r\nX-Evil: 1"},
      {"blank in the path", u"http::127.0.0.1/a b"},
      {"character beyond 8 bits", u"http::127.0.0.1/\u0141"},
  };
  // Each case must give a null stream, so none of them sends a request.
  for (const Case& c : cases) EXPECT_FALSE(pf::open_stream(c.address, true, true)) << c.name;
}

// A server that accepts and then says nothing holds a reader only as long as the limit.
TEST_F(HttpStreamTest, SilentServerEndsAtTheTimeLimit) {
  test::LoopbackServer server("", 700);
  // A 200 ms limit against the test's 600 ms bound separates ending at the limit from waiting for
  // the server.
  pf::internal::set_http_settings(server.port(), 200);
  auto start = std::chrono::steady_clock::now();
  pf::StreamRef s = pf::open_stream(u"http::127.0.0.1/slow", true, false);
  ASSERT_TRUE(s);
  char c;
  // One byte is asked for, and 0 comes back because nothing arrived before the limit.
  EXPECT_EQ(pf::stream_read(s, &c, 1), 0);
  EXPECT_TRUE(pf::stream_eof(s));
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(ms, 600);
  pf::close_stream(s);
}

}  // namespace
