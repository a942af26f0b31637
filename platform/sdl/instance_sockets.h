// How copies of the game find each other: the single-instance lock and the request a later copy sends
// to bring the first one's window to the front, both abstract unix sockets private to the user (they
// vanish with the process that holds them). No SDL here; the backend calls these on the main thread.
#pragma once
#include <cstdint>

#include "platform/backend.h"

namespace plat::sdl {

// The lock: a socket bound to the name. Returns the socket (>= 0), or -1 with alreadyTaken set when
// another process holds the name.
int TakeInstanceLock(const char* name, bool& alreadyTaken);
void DropInstanceLock(int socket);

// The first copy: listens under the name. A quitting copy lets the name go before its lock, but one
// that dies loses both as its process ends, the lock possibly first; so a name in use is tried again
// until waitMs have passed. Returns 0, or the errno of the last try. Connections are accepted without
// waiting and kept (a few at once, for a few seconds) until their request arrives or they close, so a
// request that comes a little after its connection is not lost.
int ListenForRaiseRequests(const char* name, int waitMs);
// Every connection is closed, those whose request is not answered yet among them (taken, or still in
// the listening queue), and the name is let go: their copies learn that this one is going away.
void StopListening();
// Takes what has arrived, never waiting, and returns how many requests came; they wait for
// AnswerRaiseRequests. nowMs: the game's millisecond clock, by which a connection kept too long
// without its request is given up.
int TakeRaiseRequests(std::uint32_t nowMs);
// Answers "shown" to every request taken; the caller has asked the window system to bring the window
// to the front first.
void AnswerRaiseRequests();

// A later copy: connects to the first copy's name, never waiting (false when nobody listens there, or
// the first copy's queue is full), then sends the request and waits up to replyMs for its answer.
bool ConnectForRaise(const char* name);
// Shown for the answer; GoingAway when the connection is closed without it, the request could not be
// sent (the other end gone), or no connection was made (ConnectForRaise found nobody, or was not
// called); None when the wait ends without it, or something else is said.
using backend::RaiseAnswer;
RaiseAnswer SendRaiseRequest(int replyMs);

}  // namespace plat::sdl
