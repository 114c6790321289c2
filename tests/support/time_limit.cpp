// Children with a time limit (see time_limit.h).
#include "support/time_limit.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

bool Ends_Within(int seconds, const std::function<bool()>& run) {
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  // _exit: the child leaves without the parent's exit handlers (the leak check among them).
  if (pid == 0) ::_exit(run() ? 0 : 1);
  int status = 0;
  for (int waited = 0; ::waitpid(pid, &status, WNOHANG) == 0; waited += 20) {
    if (waited >= seconds * 1000) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return false;
    }
    ::usleep(20 * 1000);
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
