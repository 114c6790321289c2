// Print-list renderer: rendering to files, the viewer calls of the host environment and the
// table reader of the graphics library. The tests run headless (WINLIB_HEADLESS=1).
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/oliview/stop.h"
#include "platform/oliview/viewer.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "support.h"

namespace {


TEST(Viewer, ListRendersToPdfAndOnePngPerPage) {
  TempDir dir;
  std::string table = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";
  for (int k = 0; k < 100; ++k) table += " Zeile " + std::to_string(k) + "\n";
  const std::string list = dir.write("lang.oli", table + "#END_OF_TEXT\n");
  OliRenderRequest r;
  r.list = list;
  r.pdf = dir.path() + "/lang.pdf";
  r.pngDirectory = dir.path();
  std::string error;
  ASSERT_TRUE(Oli_Render_List(r, &error)) << error;
  EXPECT_EQ(Read_File_Bytes(r.pdf).substr(0, 5), "%PDF-");
  // 100 lines of 0.36 cm take two pages.
  EXPECT_EQ(Read_File_Bytes(dir.path() + "/lang-001.png").substr(1, 3), "PNG");
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/lang-002.png"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/lang-003.png"));
}

TEST(Viewer, PngDirectoryIsMadeWithItsParents) {
  TempDir dir;
  const std::string list = dir.write("a.oli", "#SHOWTEXT\n x\n#END_OF_TEXT\n");
  OliRenderRequest r;
  r.list = list;
  r.pdf = dir.path() + "/a.pdf";
  r.pngDirectory = dir.path() + "/aus/seiten";
  std::string error;
  ASSERT_TRUE(Oli_Render_List(r, &error)) << error;
  EXPECT_TRUE(std::filesystem::exists(r.pdf));
  EXPECT_EQ(Read_File_Bytes(r.pngDirectory + "/a-001.png").substr(1, 3), "PNG");
  // An existing directory is used as it is.
  ASSERT_TRUE(Oli_Render_List(r, &error)) << error;
}

TEST(Viewer, FailuresAreReportedNotHidden) {
  TempDir dir;
  const std::string list = dir.write("a.oli", "#SHOWTEXT\n x\n#END_OF_TEXT\n");
  struct Case {
    std::string list, pdf, png;
    const char* message;
  };
  const Case cases[] = {
      {dir.path() + "/fehlt.oli", dir.path() + "/a.pdf", "",
       "Druckliste kann nicht gelesen werden"},
      {list, dir.path() + "/nicht/da/a.pdf", "", "PDF-Datei kann nicht geschrieben werden"},
      // Below a file no directory can be made, whoever runs the test.
      {list, dir.path() + "/b.pdf", list + "/bilder",
       "Verzeichnis für die Bilddateien kann nicht angelegt werden"},
  };
  for (const Case& c : cases) {
    OliRenderRequest r;
    r.list = c.list;
    r.pdf = c.pdf;
    r.pngDirectory = c.png;
    std::string error;
    EXPECT_FALSE(Oli_Render_List(r, &error)) << c.message;
    EXPECT_EQ(Cp850_To_Utf8(error).rfind(c.message, 0), 0u) << error;
  }
  // The PNG directory is made before the PDF: no PDF is left when it cannot be made.
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/b.pdf"));
}

// A disk that fills while the PDF is written (a file-size limit of the process stands in
// for it): the render fails with its message, the PDF that stood there before is kept byte
// for byte and no temporary file is left beside it.
TEST(Viewer, PdfThatCannotBeWrittenKeepsThePreviousOne) {
  TempDir dir;
  std::string text = "#SHOWTEXT\n";
  for (int k = 0; k < 400; ++k) text += " Zeile " + std::to_string(k) + " mit etwas Text\n";
  const std::string list = dir.write("lang.oli", text + "#END_OF_TEXT\n");
  const std::string before = "%PDF-1.5 die vorige Fassung\n";
  const std::string pdf = dir.write("lang.pdf", before);
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(pipe_fds[0]);
    std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    const struct rlimit limit {8192, 8192};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    OliRenderRequest r;
    r.list = list;
    r.pdf = pdf;
    std::string error;
    const bool rendered = Oli_Render_List(r, &error);
    const bool sent = ::write(pipe_fds[1], error.data(), error.size()) ==
                      static_cast<ssize_t>(error.size());
    ::_exit(rendered ? 0 : sent ? 1 : 3);
  }
  ::close(pipe_fds[1]);
  std::string error;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) error.append(buffer, n);
  ::close(pipe_fds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(Cp850_To_Utf8(error).rfind("PDF-Datei kann nicht geschrieben werden: " + pdf, 0), 0u)
      << error;
  EXPECT_EQ(Read_File_Bytes(pdf), before);
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 2);  // the list and the PDF
  // Without the limit the same list replaces it.
  OliRenderRequest r;
  r.list = list;
  r.pdf = pdf;
  ASSERT_TRUE(Oli_Render_List(r, &error)) << error;
  EXPECT_EQ(Read_File_Bytes(pdf).substr(0, 5), "%PDF-");
  EXPECT_GT(Read_File_Bytes(pdf).size(), 8192u);
}

TEST(Viewer, PdfNameBesideTheList) {
  EXPECT_EQ(Oli_Pdf_Name("/b/wand_1.oli"), "/b/wand_1.pdf");
  EXPECT_EQ(Oli_Pdf_Name("/b.x/NMSG"), "/b.x/NMSG.pdf");
  EXPECT_EQ(Oli_Pdf_Name("liste"), "liste.pdf");
}

TEST(Viewer, ViewAndPrintWriteThePdfBesideTheListAndSayWhere) {
  TempDir dir;
  const std::string list = dir.write("WAND_sum.oli", Read_File_Bytes(Fixture_Path("oliview", "liste.oli")));
  const std::string component = dir.path() + "/WAND";
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_Print(component.c_str(), list.c_str()), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Druckliste zum Drucken als PDF geschrieben: " + dir.path() + "/WAND_sum.pdf\n");
  std::filesystem::remove(dir.path() + "/WAND_sum.pdf");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_View(component.c_str(), list.c_str()), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Druckliste als PDF: " + dir.path() + "/WAND_sum.pdf\n");
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/WAND_sum.pdf"));

  testing::internal::CaptureStderr();
  EXPECT_EQ(Quick_OLI_View(component.c_str(), (dir.path() + "/fehlt.oli").c_str()), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Druckliste kann nicht gelesen werden"),
            std::string::npos);
}

namespace {

// An environment variable set for the scope of a test, given back at its end.
class EnvFor {
 public:
  EnvFor(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~EnvFor() {
    if (had_) ::setenv(name_.c_str(), old_.c_str(), 1);
    else ::unsetenv(name_.c_str());
  }

 private:
  std::string name_, old_;
  bool had_ = false;
};

std::string box_text(const WinlibBox& box) {
  std::string text = box.title;
  for (const std::string& line : box.lines) text += " / " + line;
  return text;
}

}  // namespace

// In the window the user is told in a box where the PDF went, its path on lines of its own,
// and the desktop's opener gets the path as its one argument, never through a shell (a
// stand-in opener on PATH records what it got). Without an opener the box says so; the PDF
// is written either way.
TEST(Viewer, InTheWindowABoxNamesThePdfAndTheDesktopOpensIt) {
  TempDir dir;
  const std::string list =
      dir.write("W A$(x)_all.oli", Read_File_Bytes(Fixture_Path("oliview", "liste.oli")));
  const std::string pdf = dir.path() + "/W A$(x)_all.pdf";
  const std::string component = dir.path() + "/W A$(x)";
  const std::string got = dir.path() + "/opened";
  std::filesystem::create_directory(dir.path() + "/bin");
  const std::string opener =
      dir.write("bin/xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > " + got + "\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  EnvFor window("WINLIB_HEADLESS", nullptr), display("DISPLAY", ":99");
  Winlib_Use_Watched_Backend();

  struct Case {
    const char* path;  // PATH of the run
    bool print;
    const char* title;
    const char* opened;  // the last line of the box
  };
  const std::string with = dir.path() + "/bin";
  const char* opened = "Sie wird mit dem PDF-Anzeigeprogramm des Desktops geöffnet.";
  const Case cases[] = {
      {with.c_str(), false, "Druckliste", opened},
      {with.c_str(), true, "Ergebnisse drucken", opened},
      {"/nonexistent", false, "Druckliste", "Kein Programm zum Anzeigen von PDF-Dateien gefunden."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + std::string(" ") + c.path);
    std::filesystem::remove(pdf);
    std::filesystem::remove(got);
    EnvFor path("PATH", c.path);
    const std::size_t boxes = Winlib_Boxes().size();
    EXPECT_EQ((c.print ? Quick_OLI_Print : Quick_OLI_View)(component.c_str(), list.c_str()), 1);
    EXPECT_EQ(Read_File_Bytes(pdf).substr(0, 5), "%PDF-");
    ASSERT_EQ(Winlib_Boxes().size(), boxes + 1);
    const WinlibBox& box = Winlib_Boxes().back();
    EXPECT_EQ(box.title, c.title);
    ASSERT_GE(box.lines.size(), 3u) << box_text(box);
    std::string named;
    for (std::size_t i = 1; i + 1 < box.lines.size(); ++i) named += box.lines[i];
    EXPECT_EQ(named, pdf) << box_text(box);
    EXPECT_EQ(box.lines.back(), Utf8_To_Cp850(c.opened));
    if (std::string(c.path) != with) continue;
    // The opener runs on its own; its record appears when it has run.
    std::string record;
    for (int waited = 0; record.empty() && waited < 10000; waited += 20) {
      ::usleep(20 * 1000);
      record = std::filesystem::exists(got) ? Read_File_Bytes(got) : "";
    }
    EXPECT_EQ(record, "1|" + pdf);
  }
  Winlib_Reset();
}

// A path longer than a box line is broken after a slash.
TEST(Viewer, LongPathIsBrokenAfterASlash) {
  TempDir dir;
  std::string sub = dir.path();
  for (int k = 0; k < 6; ++k) sub += "/ordner_mit_einem_langen_namen_" + std::to_string(k);
  std::filesystem::create_directories(sub);
  const std::string list = sub + "/W_all.oli";
  {
    std::FILE* f = std::fopen(list.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string bytes = Read_File_Bytes(Fixture_Path("oliview", "liste.oli"));
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  EnvFor window("WINLIB_HEADLESS", nullptr), display("DISPLAY", ":99");
  EnvFor path("PATH", "/nonexistent");
  Winlib_Use_Watched_Backend();
  EXPECT_EQ(Quick_OLI_View((sub + "/W").c_str(), list.c_str()), 1);
  const WinlibBox& box = Winlib_Boxes().back();
  std::string named;
  for (std::size_t i = 1; i + 1 < box.lines.size(); ++i) {
    EXPECT_LE(box.lines[i].size(), 90u);
    if (i + 2 < box.lines.size()) {
      EXPECT_EQ(box.lines[i].back(), '/');
    }
    named += box.lines[i];
  }
  EXPECT_GT(box.lines.size(), 4u);
  EXPECT_EQ(named, sub + "/W_all.pdf");
  Winlib_Reset();
}

TEST(Viewer, TableReadBackFromAnOpenList) {
  TempDir dir;
  const std::string path =
      dir.write("t.oli",
                "\n#SHOWPARA\n0x0\n7\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n#SHOWTABLE\n 0 0 0\n"
                " 1 1 -1 -1 1\n 5.000000\n  Nr  Wert\n      kN\n    1  2.50\n#END_OF_TEXT\n");
  std::FILE* f = std::fopen(path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  OLITable* t = readOLITableFromFILE(f);
  std::fclose(f);
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->cut);
  EXPECT_EQ(t->table.tabs, std::vector<double>{5});
  ASSERT_EQ(t->table.body.size(), 1u);
  EXPECT_EQ(Oli_Plain_Text(t->table.body[0]), "   1  2.50");
  deleteOLITable(t);

  const std::string none = dir.write("n.oli", "#SHOWTEXT\n nur Text\n#END_OF_TEXT\n");
  f = std::fopen(none.c_str(), "r");
  EXPECT_EQ(readOLITableFromFILE(f), nullptr);
  std::fclose(f);
  EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
}

// What rendering a list costs the process: peak memory beyond what it held before (bytes)
// and the time, measured in a child so earlier tests do not count.
struct RenderCost {
  bool rendered = false;
  long peak_bytes = -1;
  double seconds = -1;
};

RenderCost render_cost(const OliRenderRequest& r) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe_fds[0]);
    struct rusage before {}, after {};
    ::getrusage(RUSAGE_SELF, &before);
    std::string error;
    RenderCost cost;
    cost.rendered = Oli_Render_List(r, &error);
    ::getrusage(RUSAGE_SELF, &after);
    // Processor time, not wall time: a busy machine must not fail the bound.
    const auto cpu = [](const struct rusage& u) {
      return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
             static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
    };
    cost.seconds = cpu(after) - cpu(before);
    cost.peak_bytes = (after.ru_maxrss - before.ru_maxrss) * 1024L;  // kilobytes on Linux
    const bool sent = ::write(pipe_fds[1], &cost, sizeof cost) == static_cast<ssize_t>(sizeof cost);
    ::_exit(sent ? 0 : 1);
  }
  ::close(pipe_fds[1]);
  RenderCost cost;
  if (pid < 0 || ::read(pipe_fds[0], &cost, sizeof cost) != static_cast<ssize_t>(sizeof cost)) cost = {};
  ::close(pipe_fds[0]);
  if (pid > 0) ::waitpid(pid, nullptr, 0);
  return cost;
}

// A dashed line three quarters of a million units long in a figure of a few centimetres:
// only the part on the page is dashed, so the list renders quickly with bounded memory.
TEST(Viewer, LongDashedLineRendersWithBoundedMemory) {
  TempDir dir;
  OliRenderRequest r;
  r.list = Fixture_Path("oliview", "dashed_line.oli");
  r.pdf = dir.path() + "/dashed.pdf";
  r.pngDirectory = dir.path();
  const RenderCost cost = render_cost(r);
  EXPECT_TRUE(cost.rendered);
  EXPECT_GE(cost.peak_bytes, 0);
  EXPECT_LT(cost.peak_bytes, 100L << 20);
  EXPECT_LT(cost.seconds, 2.0);
  EXPECT_EQ(Read_File_Bytes(r.pdf).substr(0, 5), "%PDF-");
}

// A stop noted from outside (the program's signal note) while the list is read, laid out
// or drawn: whichever poll first answers yes, the rendering reports the stop and writes no
// PDF; the previous PDF stays byte for byte and no temporary file is left. The stop is
// given at every poll in turn, so each phase is stopped somewhere (the reader polls at each
// keyword, the layout at each block, the drawing at each page). Without a stop the same
// list renders.
int polls = 0;
int stop_at = 0;
bool stop_on_count() { return ++polls >= stop_at; }

TEST(Viewer, StopFromOutsideWritesNoPdfAndKeepsThePreviousOne) {
  TempDir dir;
  std::string text;
  for (int k = 0; k < 3; ++k) {
    text += "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";
    for (int row = 0; row < 80; ++row) text += " Zeile " + std::to_string(row) + "\n";
    text += "#END_OF_TEXT\n#NEWPAGE\n";
  }
  OliRenderRequest r;
  r.list = dir.write("lang.oli", text);
  r.pdf = dir.path() + "/lang.pdf";
  const std::string before = dir.write("lang.pdf", "das vorige PDF");
  Oli_Set_Stop_Poll(stop_on_count);
  // How often a whole rendering polls: the poll that never stops counts them.
  polls = 0;
  stop_at = 1 << 30;
  std::string error;
  ASSERT_TRUE(Oli_Render_List(r, &error)) << error;
  const int all = polls;
  ASSERT_GT(all, 8);  // 3 tables, 3 page breaks, pages of the tables
  dir.write("lang.pdf", before);
  for (stop_at = 1; stop_at <= all; ++stop_at) {
    SCOPED_TRACE(stop_at);
    polls = 0;
    error.clear();
    EXPECT_FALSE(Oli_Render_List(r, &error));
    EXPECT_EQ(error, Oli_Stopped_Message(r.pdf));
    EXPECT_EQ(error.find("geschrieben"), std::string::npos) << error;
    EXPECT_EQ(Read_File_Bytes(r.pdf), before);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 2);  // the list and the previous PDF
  }
  Oli_Set_Stop_Poll(nullptr);
  // What a print killed before its rename left (the temporary file's name of the one scheme
  // of whole-file replacements) is removed by the next print of the same PDF; a file of
  // another name stays.
  const std::string left = dir.write("lang.pdf.tarno-tmp-k3Xa9Q", "%PDF- halb");
  const std::string other = dir.write("lang.pdf.tarno-tmp-zu-lang", "fremd");
  EXPECT_TRUE(Oli_Render_List(r, &error)) << error;
  EXPECT_EQ(Read_File_Bytes(r.pdf).substr(0, 5), "%PDF-");
  EXPECT_FALSE(std::filesystem::exists(left));
  EXPECT_TRUE(std::filesystem::exists(other));
}

}  // namespace
