#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>
#include <vector>

namespace tarovin::bench {

/// What one of the system's clocks reads, such as CLOCK_MONOTONIC or CLOCK_THREAD_CPUTIME_ID.
double SecondsOn(clockid_t clock);

/// The memory that a process has resident, now and at its most.
double ResidentMiB(pid_t process);
double PeakResidentMiB(pid_t process);

/// Another program, which runs for as long as this lives.
class Child {
 public:
  /// Throws when `command` cannot be started. It inherits our environment.
  explicit Child(std::vector<std::string> command);
  Child(const Child&) = delete;
  ~Child();

  /// The next line that it prints, without the line's end. Throws when it has ended instead.
  std::string ReadLine();
  double CpuSeconds() const;
  pid_t Id() const { return id_; }

 private:
  std::string name_;
  pid_t id_ = 0;
  int output_ = -1;
};

}  // namespace tarovin::bench
