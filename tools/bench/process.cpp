/*
 * Runs other programs and reads what they print and what they cost. A Child holds the process and
 * the reading end of a pipe from its standard output; memory comes from /proc and processor time
 * from the system's clocks.
 */
#include "bench/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "engine/fault.h"

namespace tarovin::bench {
namespace {

// `field` includes its colon, as the file is read word by word. The number after it is in
// kibibytes: 81920 gives 80.
double MiBInStatus(pid_t process, const std::string& field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == field && status >> kibibytes) return kibibytes / 1024;
  }
  throw Fault("process {} has ended", process);
}

}  // namespace

double SecondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ResidentMiB(pid_t process) { return MiBInStatus(process, "VmRSS:"); }

double PeakResidentMiB(pid_t process) { return MiBInStatus(process, "VmHWM:"); }

Child::Child(std::vector<std::string> command) : name_(command.front()) {
  // These point into `command`, which must stay unchanged until the spawn has returned. The null
  // pointer ends the list.
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw Fault("no pipe for {}: {}", name_, std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int error = posix_spawnp(&id_, name_.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While we held this end open, ReadLine would never see the output end and would wait forever.
  close(ends[1]);
  output_ = ends[0];
  if (error != 0) {
    // The destructor does not run for an object whose constructor throws.
    close(output_);
    throw Fault("{} cannot be started: {}", name_, std::strerror(error));
  }
}

Child::~Child() {
  kill(id_, SIGTERM);
  // Waits until the process is gone and leaves no zombie behind.
  waitpid(id_, nullptr, 0);
  close(output_);
}

std::string Child::ReadLine() {
  std::string line;
  // Reads single bytes, so nothing past the line's end is taken from the pipe. A last line without
  // a line end is not returned.
  for (char next = 0; read(output_, &next, 1) == 1; line += next) {
    if (next == '\n') return line;
  }
  throw Fault("{} ended early", name_);
}

double Child::CpuSeconds() const {
  clockid_t clock{};
  if (clock_getcpuclockid(id_, &clock) != 0) throw Fault("{} ended early", name_);
  return SecondsOn(clock);
}

}  // namespace tarovin::bench
