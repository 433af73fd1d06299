// SPDX-License-Identifier: MIT
#pragma once
// A control's events, listed once as an X-macro of the control:
// X(Name, Signature). From the list come the members of its Events struct
// (GRIDKIT_EVENT_MEMBER: a std::function named as the event) and a walk over
// them by name (GRIDKIT_EVENT_VISIT, inside ForEachEvent), with which a host
// can handle every event of any control, to record them, say.
// GRIDKIT_CONTROL_EVENTS(LIST), inside the control's class, declares both
// and the control's member events.

#include <functional>

#define GRIDKIT_EVENT_MEMBER(Name, ...) std::function<__VA_ARGS__> Name;
#define GRIDKIT_EVENT_VISIT(Name, ...) visit(#Name, events.Name);

#define GRIDKIT_CONTROL_EVENTS(LIST)                          \
  struct Events {                                             \
    LIST(GRIDKIT_EVENT_MEMBER)                                \
  };                                                          \
  Events events;                                              \
  /* Calls visit(name, handler) for every event, in order. */ \
  template <class Visitor>                                    \
  static void ForEachEvent(Events& events, Visitor&& visit) { \
    LIST(GRIDKIT_EVENT_VISIT)                                 \
  }
