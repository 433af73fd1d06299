// SPDX-License-Identifier: MIT
#pragma once
// While one of these lives, the calling thread formats numbers as the "C"
// locale does. libxlsxwriter prints doubles with the C library, which follows
// the process's locale: under a German desktop it would write 12.5 as "12,5"
// into the sheet, which no reader accepts. uselocale changes this thread only,
// where setlocale would change the whole host application.

#include <locale.h>

namespace gridkit::xlsx {

class ClassicNumbers {
 public:
  ClassicNumbers();
  ~ClassicNumbers();
  ClassicNumbers(const ClassicNumbers&) = delete;
  ClassicNumbers& operator=(const ClassicNumbers&) = delete;

 private:
  locale_t classic_ = nullptr;
  locale_t previous_ = nullptr;
};

}  // namespace gridkit::xlsx
