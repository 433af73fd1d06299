#pragma once
// A control's events, listed once as an X-macro of the control:
// X(Name, Signature). From the list come the members of its Events struct
// (GRIDKIT_EVENT_MEMBER: a std::function named as the event) and a walk over
// them by name (GRIDKIT_EVENT_VISIT, inside ForEachEvent), with which a host
// can handle every event of any control, to record them, say.

#include <functional>

#define GRIDKIT_EVENT_MEMBER(Name, ...) std::function<__VA_ARGS__> Name;
#define GRIDKIT_EVENT_VISIT(Name, ...) visit(#Name, events.Name);
