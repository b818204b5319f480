#pragma once

// The coroutine names the engine's timed sequences use, from wherever the standard library
// keeps them: <coroutine> in C++20 libraries, <experimental/coroutine> in the older libc++ of
// the browser build (the same machinery under std::experimental).
#if __has_include(<coroutine>)
#include <coroutine>
namespace reelbay::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace reelbay::coro
#else
#include <experimental/coroutine>
namespace reelbay::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace reelbay::coro
#endif
