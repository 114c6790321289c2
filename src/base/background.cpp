// The stack of background functions (see background.h).
#include "base/background.h"

#include <vector>

#include "platform/winlib/ticker.h"

namespace {

struct Stack {
  std::vector<void (*)(void)> functions;
  bool active = false;
};

Stack& stack() {
  static Stack s;
  return s;
}

void register_top() {
  const Stack& s = stack();
  Set_CallSometimesFunc_to_PS(s.active && !s.functions.empty() ? s.functions.back() : nullptr);
}

}  // namespace

void Push_Background_Function(void (*fct)(void)) {
  stack().functions.push_back(fct);
  stack().active = true;
  register_top();
}

void Pop_Background_Function() {
  Stack& s = stack();
  if (!s.functions.empty()) s.functions.pop_back();
  s.active = true;
  register_top();
}

void Suspend_Background_Function() {
  stack().active = false;
  Set_CallSometimesFunc_to_PS(nullptr);
}

void Resume_Background_Function() {
  stack().active = true;
  register_top();
}

void Clear_Background_Functions() {
  stack().functions.clear();
  Set_CallSometimesFunc_to_PS(nullptr);
}

void Reset_Background_Functions() {
  stack() = Stack{};
  Set_CallSometimesFunc_to_PS(nullptr);
}
