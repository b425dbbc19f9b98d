/*
 * Starts a real demo server for each test and checks over HTTP how it hands out files: the content
 * bundle, the logo, the player's site and byte ranges. A test writes its files into the scratch
 * folder, points `options_` at them and calls `Restart`, because a running server does not see
 * changed options. Bundle addresses hold a version number, so tests ask for the current folder
 * before they fetch from it. The later tests watch the memory and the response time of this
 * process while clients refuse to read, and check that a bad configuration makes the constructor
 * throw.
 */
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

#include "server_fixture.h"

namespace tarovin::server {
namespace {

using namespace std::chrono_literals;

class ServerFiles : public ServerFixture {
 protected:
  // Creates parent folders, so a name such as "site/web/host.mjs" works, and replaces a file that
  // exists. The temporary stream closes at the end of its statement, so the text is on disk before
  // the path is returned.
  std::string Write(const std::string& name, const std::string& text) {
    const auto path = scratch_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path;
  }

  // Asks the server on each call, so the result may differ after a `Restart` with other content.
  std::string BundleFolder() {
    const int version = Send("GET", "/v1//version/bundle/").Json().at("Version");
    EXPECT_GT(version, 0);
    return "/blob/assetbundletarovin-v" + std::to_string(version);
  }
};

TEST_F(ServerFiles, ChangedContentGetsANewVersion) {
  EXPECT_EQ(Send("GET", "/v1//version/platform/").Json()["Version"], 2006);
  options_.bundle = Write("content.vendle", R"({"a":"old"})");
  Restart();
  const std::string old = BundleFolder();
  EXPECT_EQ(Send("GET", old + "/Windows.vendle").body, R"({"a":"old"})");
  // The same content must keep its folder across a restart; only a change of content may move it.
  Restart();
  EXPECT_EQ(BundleFolder(), old);

  Write("content.vendle", R"({"a":"new"})");
  Restart();
  EXPECT_EQ(Send("GET", BundleFolder() + "/WebGL.vendle").body, R"({"a":"new"})");
  // The old address must fail rather than deliver the new content under the old version.
  EXPECT_EQ(Send("GET", old + "/WebGL.vendle").status, 404);
}

TEST_F(ServerFiles, TheLogoIsAWholePng) {
  const std::string url =
      Get("ana", "/v1/applicationuser/educationsystem/image/").Json().at("UrlImage");
  // An assertion, because the next line cuts the origin off the front of the address.
  ASSERT_TRUE(url.starts_with(server_->Origin()));
  const Reply logo = Send("GET", url.substr(server_->Origin().size()));
  EXPECT_TRUE(logo.body.starts_with("\x89PNG"));
  // The closing chunk and its checksum are compared too, so a logo that was cut short fails here.
  EXPECT_TRUE(logo.body.ends_with("IEND\xAE\x42\x60\x82"));
}

TEST_F(ServerFiles, TheLogoComesFromTheHostThatThePageNamed) {
  const std::string port = server_->Origin().substr(server_->Origin().rfind(':'));
  httplib::Client client(server_->Origin());
  const auto reply = client.Get(
      "/v1/applicationuser/educationsystem/image/",
      {{"Host", "localhost" + port}, {"Authorization", "Bearer " + server_->TokenFor("ana")}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(json::parse(reply->body).at("UrlImage"),
            "http://localhost" + port + "/blob/education-system-logo.png");
}

TEST_F(ServerFiles, TheSiteIsServedAndNothingBesideIt) {
  const std::pair<std::string, const char*> files[] = {{"index.html", "text/html"},
                                                       {"player.wasm", "application/wasm"},
                                                       {"web/host.mjs", "text/javascript"},
                                                       {"sun.svg", "image/svg+xml"}};
  // Each file holds its own name, so a body tells which file was served.
  for (const auto& [name, type] : files) Write("site/" + name, name);
  // Differs from the player's configuration below, which must be served in its place.
  Write("site/config.json", "sample");
  options_.site = scratch_ / "site";
  options_.playerConfig = Write("player.json", "{}");
  Restart();

  for (const auto& [name, type] : files) EXPECT_EQ(Send("GET", "/" + name).type, type);
  EXPECT_EQ(Send("GET", "/?accessToken=a.b.c").body, "index.html");
  EXPECT_EQ(Send("GET", "/config.json").body, "{}");
  // player.json does exist, one level above the site, so the 404 shows that the path may not climb
  // out, plainly or percent-encoded.
  EXPECT_EQ(Send("GET", "/../player.json").status, 404);
  EXPECT_EQ(Send("GET", "/%2e%2e/player.json").status, 404);
  // Packed where that makes them smaller; a file that changes is served anew.
  for (const std::string name : {"index.html", "player.wasm"}) {
    std::string text;
    for (int i = 0; i < 50; ++i) text += name;
    // There is no `Restart` after this, so the server has to notice the new content itself. For
    // index.html the text is 50 times 10, or 500, bytes.
    Write("site/" + name, text);
    const auto packed =
        httplib::Client(server_->Origin()).Get("/" + name, {{"Accept-Encoding", "gzip, br"}});
    EXPECT_EQ(packed->get_header_value("Content-Encoding"), "gzip");
    // The client unpacks the reply, so the body is compared with the plain text.
    EXPECT_EQ(packed->body, text);
  }

  // A site file, the substituted configuration and an API reply must all carry the same headers.
  for (const std::string path : {"/index.html", "/config.json", "/v1//version/platform/"}) {
    const auto reply = httplib::Client(server_->Origin()).Get(path);
    const std::string policy = reply->get_header_value("Content-Security-Policy");
    // A part that ends in a semicolon pins the whole directive: one more source in it would break
    // the match.
    for (const std::string& part : std::vector<std::string>{
             "default-src 'self'", "script-src 'self' 'wasm-unsafe-eval';",
             "connect-src 'self' " + server_->Origin() + ";", "img-src 'self' " + server_->Origin(),
             "frame-ancestors 'none'"}) {
      EXPECT_NE(policy.find(part), std::string::npos) << path << " lacks " << part;
    }
    EXPECT_EQ(reply->get_header_value("X-Content-Type-Options"), "nosniff") << path;
    EXPECT_EQ(reply->get_header_value("Referrer-Policy"), "no-referrer") << path;
  }
}

TEST_F(ServerFiles, ARangeIsServedOnceAndOverlappingOnesNotAtAll) {
  std::string bundle = R"({"a":")" + std::string(10'000, 'x') + R"("})";
  options_.bundle = Write("content.vendle", bundle);
  Restart();
  const std::string path = BundleFolder() + "/WebGL.vendle";
  httplib::Client client(server_->Origin());

  // Both ends are inclusive and count from 0, so 2-5 is four bytes: the a, a quote, the colon and
  // a quote.
  const auto part = client.Get(path, {{"Range", "bytes=2-5"}});
  EXPECT_EQ(part->status, 206);
  EXPECT_EQ(part->body, R"(a":")");

  // Asks for the whole file 201 times over. Honoured literally, that would be about 2 MB for a
  // bundle of 10,008 bytes.
  std::string ranges = "bytes=0-";
  for (int i = 0; i < 200; ++i) ranges += ",0-";
  const auto whole = client.Get(path, {{"Range", ranges}});
  EXPECT_EQ(whole->status, 200);
  EXPECT_EQ(whole->body, bundle);
}

/// The bytes of this process that are in memory.
long Resident() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  // The second field counts resident pages, hence the multiplication by the page size.
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

TEST_F(ServerFiles, ClientsThatDoNotReadABigFileShareOneCopyOfItAndHoldUpNobody) {
  // As large as the player's code, and it packs about as well.
  std::string code;
  // A fixed seed gives the same text in every run.
  std::minstd_rand random(7);
  while (code.size() < (2 << 20)) code += std::to_string(random() % 1000) + ' ';
  Write("site/app.wasm", code);
  Write("site/index.html", "index");
  options_.site = scratch_ / "site";
  Restart();

  const std::string request =
      "GET /app.wasm HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept-Encoding: gzip\r\n\r\n";
  RawConnection first(server_->Origin());
  first.Send(request);
  // Waits for a whole reply before memory is measured, so what the server prepares for the first
  // request is already part of `before`.
  ASSERT_TRUE(first.ReceiveReply().starts_with("HTTP/1.1 200 OK\r\n"));

  const long before = Resident();
  std::vector<std::unique_ptr<RawConnection>> pipelines;
  for (int i = 0; i < 64; ++i) {
    pipelines.push_back(std::make_unique<RawConnection>(server_->Origin(), 2, 4096));
    pipelines.back()->Send(request + request + request);
  }
  std::this_thread::sleep_for(100ms);
  // Taken before the connection is made, so a delay in accepting it counts as well.
  const auto asked = std::chrono::steady_clock::now();
  RawConnection other(server_->Origin());
  other.Send("GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  EXPECT_TRUE(other.ReceiveReply().ends_with("\r\n\r\nindex"));
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 500ms);
  std::this_thread::sleep_for(300ms);
  // The server runs in this process, so its buffers are included. The limit allows 64 clients 256
  // KiB each.
  EXPECT_LT(Resident() - before, 16 << 20);
}

TEST_F(ServerFiles, ATakenPortOrAMissingFileStopsTheStart) {
  Options taken = options_;
  // The fixture's server is still running on this port. The + 1 skips the colon, which `stoi`
  // would reject.
  taken.port = std::stoi(server_->Origin().substr(server_->Origin().rfind(':') + 1));
  EXPECT_THROW(DemoServer{taken}, std::runtime_error);

  for (auto path : {&Options::seed, &Options::catalogue, &Options::bundle, &Options::site}) {
    // A fresh copy in each round, so exactly one path is wrong at a time.
    Options missing = options_;
    missing.*path = scratch_ / "missing";
    EXPECT_THROW(DemoServer{missing}, std::runtime_error);
  }
}

}  // namespace
}  // namespace tarovin::server
