#pragma once

// The browser toolchain (clang 14) only ships the experimental header; everything else in the
// engine names coroutine types through this alias so that one place knows the difference.
#if __has_include(<coroutine>) && !defined(POPPO_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
