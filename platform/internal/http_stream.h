// The HTTP stream behind open_stream("http::server/path"); never included by game code.
#pragma once
#include "platform/files.h"

namespace pf::internal {

// An HTTP/1.0 GET of the path from the server: null when the address is malformed or
// the server cannot be reached in time. Reads give the body of the answer.
StreamRef open_http_stream(const Text& address);

// Tests only: the port (80) and the connect, send and receive time limit in ms (3000).
void set_http_settings(int port, int timeoutMs);

}  // namespace pf::internal
