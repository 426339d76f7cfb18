// A tiny HTTP/1.1 server on 127.0.0.1 for web request tests: one thread, one request per
// connection, replies chosen by path:
//   /ok, /echo, /hang (accepts and never answers), /big, /big-chunked, /big-deflate
//   (64 KiB each; the last is small on the wire), /redirect?to=URL (302 to URL), /loop
//   (302 to itself); anything else is 404.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace enginetest {

// The constructor binds and listens before it starts the thread, so a client can connect as soon
// as the object exists. Serve handles one connection at a time. The request text crosses threads
// under mutex_, and the flag and the counter are atomics.
class LoopbackServer {
 public:
  static constexpr size_t kBigBodyBytes = 64 * 1024;

  LoopbackServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 from the zeroed struct lets the system pick a free port, which getsockname reads back
    // below; parallel test runs do not collide.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // Serve sees the flag after at most one 20 ms poll when idle. Joining comes before the closes
    // because the thread uses listener_ and held_ until it ends.
    stop_ = true;
    thread_.join();
    for (int fd : held_) ::close(fd);
    ::close(listener_);
  }
  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // The raw text of the last request received.
  std::string lastRequest() const {
    std::lock_guard lock(mutex_);
    return lastRequest_;
  }
  // Connections accepted so far.
  int connections() const { return connections_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      // The short timeout is there to look at stop_ again; a plain accept would block shutdown
      // until another client came.
      if (::poll(&p, 1, 20) <= 0) continue;
      const int fd = ::accept(listener_, nullptr, nullptr);
      if (fd < 0) continue;
      ++connections_;
      std::string request = ReadRequest(fd);
      {
        std::lock_guard lock(mutex_);
        lastRequest_ = request;
      }
      // From "GET /ok?x HTTP/1.1" this takes "/ok?x", then splits it at the question mark. An
      // empty request wraps npos + 1 to 0, giving an empty path and the 404 reply.
      const size_t start = request.find(' ') + 1;
      const std::string target = request.substr(start, request.find(' ', start) - start);
      const std::string path = target.substr(0, target.find('?'));
      const std::string query = target.find('?') == std::string::npos ? "" : target.substr(target.find('?') + 1);
      if (path == "/hang") {
        // Kept open until destruction, so the client meets silence rather than a closed
        // connection.
        held_.push_back(fd);
        continue;
      }
      std::string reply;
      if (path == "/ok") {
        reply = Reply("200 OK", "X-Game-Token: abc\r\nContent-Type: text/plain\r\n", "hello");
      } else if (path == "/echo") {
        reply = Reply("200 OK", "", request.substr(request.find("\r\n\r\n") + 4));
      } else if (path == "/big") {
        reply = Reply("200 OK", "", std::string(kBigBodyBytes, 'x'));
      } else if (path == "/big-chunked") {
        reply = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        // 1000 is hexadecimal for 4096, so 64 KiB goes out as 16 chunks. The body size must stay a
        // multiple of 4096 for the total to match.
        for (size_t sent = 0; sent < kBigBodyBytes; sent += 4096) reply += "1000\r\n" + std::string(4096, 'x') + "\r\n";
        reply += "0\r\n\r\n";
      } else if (path == "/big-deflate") {
        reply = Reply("200 OK", "Content-Encoding: deflate\r\n", DeflatedZeros(kBigBodyBytes));
      } else if (path == "/redirect" && query.rfind("to=", 0) == 0) {
        reply = Reply("302 Found", "Location: " + query.substr(3) + "\r\n", "");
      } else if (path == "/loop") {
        reply = Reply("302 Found", "Location: /loop\r\n", "");
      } else {
        reply = Reply("404 Not Found", "", "missing");
      }
      ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(fd);
    }
  }
  // `headers` is joined as is, so each header in it must end with its own CRLF.
  static std::string Reply(const std::string& status, const std::string& headers, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
  }
  // A zlib stream of `count` zero bytes (count > 1): one fixed-Huffman block of a literal
  // zero, then back-references of 258 bytes at distance 1. About 1 byte per 600 decoded.
  static std::string DeflatedZeros(size_t count) {
    std::string out = "\x78\x01";
    uint32_t bits = 0;
    int used = 0;
    const auto put = [&](uint32_t value, int width) {  // LSB first
      bits |= value << used;
      used += width;
      while (used >= 8) {
        out += static_cast<char>(bits & 0xFF);
        bits >>= 8;
        used -= 8;
      }
    };
    const auto code = [&](uint32_t value, int width) {  // Huffman codes go MSB first
      // Sends the top bit first through put, one bit per call, because put on its own would store
      // a whole value lowest bit first.
      for (int i = width - 1; i >= 0; --i) put((value >> i) & 1, 1);
    };
    put(1, 1);      // last block
    put(1, 2);      // fixed codes
    code(0x30, 8);  // literal 0
    // For 65,536 zeros, 65,535 remain after the first literal: 254 references of 258 bytes, then
    // three more literals.
    size_t left = count - 1;
    for (; left >= 258; left -= 258) {
      code(0xC5, 8);  // length 258
      code(0, 5);     // distance 1
    }
    for (; left > 0; --left) code(0x30, 8);
    code(0, 7);  // end of block
    // Fills the last byte with zero bits, since the checksum must begin on a byte boundary.
    if (used > 0) put(0, 8 - used);
    // Adler-32 of zeros: the low sum stays 1, and the high sum adds that 1 per byte, giving count
    // mod 65521, here 15. It is written highest byte first.
    const uint32_t adler = static_cast<uint32_t>(count % 65521) << 16 | 1;
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((adler >> shift) & 0xFF);
    return out;
  }
  static std::string ReadRequest(int fd) {
    std::string data;
    char buffer[4096];
    for (;;) {
      const auto end = data.find("\r\n\r\n");
      if (end != std::string::npos) {
        const auto at = data.find("Content-Length: ");
        // 16 is the length of the searched text. Without that header, matched in this exact
        // spelling, the body counts as empty.
        const size_t length = at == std::string::npos ? 0 : std::stoul(data.substr(at + 16));
        if (data.size() >= end + 4 + length) return data;
      }
      pollfd p{fd, POLLIN, 0};
      // Two seconds without data, an error or a closed peer ends the read, and whatever has
      // arrived is returned.
      if (::poll(&p, 1, 2000) <= 0) return data;
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return data;
      data.append(buffer, static_cast<size_t>(n));
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread thread_;
  // Touched by the server thread alone until the destructor has joined it, hence no lock.
  std::vector<int> held_;
  mutable std::mutex mutex_;
  std::string lastRequest_;
};

}  // namespace enginetest
