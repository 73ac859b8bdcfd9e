#pragma once

/// SIGTERM, SIGINT and SIGHUP (a closed terminal) as something to ask about, so that a program can end in good order.
namespace Platform::TerminationSignals {

/// From now on the signals wait to be asked for. Call it first thing in `main`: only later threads inherit it.
void Hold();

/// Takes a signal that is waiting, if any.
bool Take();

/// Blocks until a signal comes.
void Wait();

}  // namespace Platform::TerminationSignals
