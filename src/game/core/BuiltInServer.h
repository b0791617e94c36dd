#pragma once

// Without a server address, the game plays on a server of its own: one that starts on this machine's loopback at the
// first request, keeps its database in the data folder, and stops with the run.
namespace BuiltInServer {

void Offer();

} // namespace BuiltInServer
