/*
 * Checks how FrameRequest judges the bytes received so far: whether the first request in them is
 * complete, and of what size, still incomplete, too large or malformed. It is called directly on
 * strings, with no server or socket. One test holds the requests it must accept, the other those
 * it must refuse, and both share limits small enough to reach exactly.
 */
#include "server/Transport.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using Kind = Framing::Kind;
// The largest sizes still accepted: a head of 256 bytes with its closing blank line, and a body of
// 64.
constexpr size_t head = 256, body = 64;

// A request is whole only once its last byte has come: every shorter part of it waits for more, and what follows it
// is the next request's.
TEST(FrameRequest, EndsEachRequestAtItsLastByte)
{
    const std::string line = "POST /api/x HTTP/1.1\r\nHost: h\r\n";
    // The fixed text takes 19 bytes before the filler and 4 after it, so 233 letters bring the
    // head to exactly 256.
    const std::string longest = "GET / HTTP/1.1\r\nX: " + std::string(head - 23, 'a') + "\r\n\r\n";
    ASSERT_EQ(longest.size(), head);
    // Chunk sizes are hexadecimal, so A announces the ten digits after it. That same request also
    // says Content-Length: 1, which the chunked coding overrides.
    const std::string requests[] = {
        longest,
        "GET /api/x HTTP/1.1\r\nHost: h\r\n\r\n",
        "GET /api/x HTTP/1.1\nHost: h\n\n",
        line + "Content-Length: 5\r\n\r\n{\"a\"}",
        line + "content-length:  0 \r\n\r\n",
        line + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}",
        line + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
        line + "TRANSFER-ENCODING: Chunked\r\nContent-Length: 1\r\n\r\nA;x=y\r\n0123456789\r\n1\r\n\n\r\n0\r\nT: "
               "1\r\n\r\n",
        line + "Content-Length: " + std::to_string(body) + "\r\n\r\n" + std::string(body, 'b'),
    };
    for (const std::string& request : requests) {
        SCOPED_TRACE(request);
        // Starts at 0, so having no bytes yet also counts as incomplete and not as malformed.
        for (size_t size = 0; size < request.size(); ++size)
            ASSERT_EQ(FrameRequest(std::string_view(request).substr(0, size), head, body).kind, Kind::Incomplete)
                << size;
        // Nothing, a part of a request and a whole one may follow; the size must leave each of
        // them out.
        for (const std::string_view next : {"", "GET", "GET / HTTP/1.1\r\n\r\n"}) {
            const Framing framing = FrameRequest(request + std::string(next), head, body);
            EXPECT_EQ(framing.kind, Kind::Complete);
            EXPECT_EQ(framing.size, request.size());
        }
    }
}

TEST(FrameRequest, RefusesWhatIsTooLargeOrCannotBeFramed)
{
    const std::string line = "POST /api/x HTTP/1.1\r\n";
    // Limits are passed by as little as one byte: 228 letters make a head of 257, and a length of
    // 65 is refused before any body has come. The two chunks of hexadecimal 20 hold 32 bytes each,
    // 64 together and within the limit, so what surrounds the data is limited too.
    const struct {
        std::string bytes;
        Kind kind;
    } cases[] = {
        {line + "X: " + std::string(head, 'a'), Kind::TooLarge},
        {line + "X: " + std::string(head - line.size() - 6, 'a') + "\r\n\r\n", Kind::TooLarge},
        {line + "Content-Length: " + std::to_string(body + 1) + "\r\n\r\n", Kind::TooLarge},
        {line + "Content-Length: 99999999999999999999999\r\n\r\n", Kind::Malformed},
        {line + "Transfer-Encoding: chunked\r\n\r\n" + fmt::format("{:x}\r\n", body + 1), Kind::TooLarge},
        {line + "Transfer-Encoding: chunked\r\n\r\n" + std::string(body + 1, '0'), Kind::TooLarge},
        {line + "Transfer-Encoding: chunked\r\n\r\n" + std::string(10, '1') + "\r\n", Kind::TooLarge},
        {line + "Transfer-Encoding: chunked\r\n\r\n" + std::string(8, ' ') + "20\r\n" + std::string(32, 'x') +
             "\r\n20\r\n" + std::string(32, 'x'),
         Kind::TooLarge},
        {line + "Content-Length: -1\r\n\r\n", Kind::Malformed},
        {line + "Content-Length: 1 2\r\n\r\n", Kind::Malformed},
        {line + "Content-Length: \r\n\r\n", Kind::Malformed},
        {line + "Content-Length: 1\r\nContent-Length: 2\r\n\r\n", Kind::Malformed},
        {line + "Transfer-Encoding: gzip, chunked\r\n\r\n", Kind::Malformed},
        {line + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n", Kind::Malformed},
        {line + "Transfer-Encoding: chunked\r\n\r\nx\r\n", Kind::Malformed},
        {line + "Transfer-Encoding: chunked\r\n\r\n-1\r\n", Kind::Malformed},
        {line + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}}\r\n", Kind::Malformed},
        {"\r\nGET / HTTP/1.1\r\n\r\n", Kind::Malformed},
    };
    for (const auto& [bytes, kind] : cases) {
        SCOPED_TRACE(bytes.substr(0, 120));
        EXPECT_EQ(FrameRequest(bytes, head, body).kind, kind);
    }
}

} // namespace
