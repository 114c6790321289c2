// An outside signal while the program prints: the print list's rendering stops on the
// signal note as the calculation does, writes no PDF, and the run never ends as a success.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "app/program_process.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

const std::string kExamples = TARNO_EXAMPLES;

// True once the directory holds a temporary file of the PDF: the drawing of its pages has
// begun.
bool pdf_under_way(const TempDir& dir, const std::string& pdf_name) {
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    if (e.path().filename().string().rfind(pdf_name + ".", 0) == 0) return true;
  return false;
}

}  // namespace

// The anchored example calculated and printed; the signal comes once the PDF's pages are
// being drawn. The process is held (SIGSTOP) as soon as the temporary PDF appears, so that
// the signal lands in the drawing however fast the machine draws the 76 pages, and goes on
// (SIGCONT) with the signal pending. The run ends within 2 s of it with a failure, says no
// "geschrieben", keeps the PDF that stood before and leaves no temporary file.
TEST(SignalWhilePrinting, RenderingStopsAndTheRunFailsKeepingTheEarlierPdf) {
  const std::string name = "spundwand_verankert";
  const std::string input = Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP");
  for (const int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    TempDir dir("tarno-app");
    dir.write("W.INP", input);
    const std::string earlier = "das vorige PDF";
    const std::string pdf = dir.write("W_all.pdf", earlier);
    const std::string script = dir.write("RUN.script", "button 23\nbutton 25\n");
    const pid_t pid = start_program(dir, dir.file("W"), script);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!pdf_under_way(dir, "W_all.pdf") && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    ::kill(pid, SIGSTOP);
    ASSERT_TRUE(pdf_under_way(dir, "W_all.pdf")) << "the print never began";
    ::kill(pid, sig);
    const auto signalled = std::chrono::steady_clock::now();
    ::kill(pid, SIGCONT);
    const ProgramResult run = finish_program(dir, pid, 60);

    EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(2));
    EXPECT_NE(run.exit_code, 0) << run.output;
    EXPECT_NE(run.exit_code, -1) << run.output;
    EXPECT_EQ(run.output.find("geschrieben"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Druckliste durch ein Signal abgebrochen; die PDF-Datei bleibt, "
                              "wie sie war: " + pdf),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(Read_File_Bytes(pdf) == earlier) << "the earlier PDF was replaced";
    EXPECT_FALSE(pdf_under_way(dir, "W_all.pdf")) << "a temporary PDF was left";
  }
}
