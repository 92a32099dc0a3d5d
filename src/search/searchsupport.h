// Socket and time helpers shared by the search kinds.
#pragma once

#include <netinet/in.h>

#include <cstddef>
#include <cstdint>

namespace search {

void pubSCH_Sleep(unsigned ms);
// Wall-clock milliseconds, 32 bits.
uint32_t pubSCH_GetTickCount();
// 64000 + 10 * n + (milliseconds mod 100), n cycling through 0..9.
uint16_t pubSCH_GenRandPort();

// A UDP socket with SO_BROADCAST and SO_REUSEADDR, a receive buffer four times
// its default, bound to localIp (any when null or empty) and *port (a random
// port when port is null or 0, written back). Returns the socket, or -1 (no
// socket), -2 (an option), -3/-4 (receive buffer), -5 (bind).
int pubSCH_CreateSocket(const char* localIp, uint16_t* port, bool nonBlocking);

// Waits up to ms for a datagram: the byte count, 0 on time-out, -1 when the wait
// fails, -4 when the socket is not readable, -2 when the read fails, -3 for zero bytes.
int pubSCH_ReadData(int sock, uint8_t* buf, size_t size, sockaddr_in* sender, int ms);

// Sends one datagram to ip:port (both host byte order); true when all was sent.
bool pubSCH_SendTo(int sock, const void* data, size_t len, uint32_t ipHost, uint16_t port);

// Wakes every thread waiting on the socket (a stop); the socket stays open.
void pubSCH_ShutdownSocket(int sock);
// Shuts down and closes the socket and marks it closed (-1).
void pubSCH_CloseSocket(int* sock);

}  // namespace search
