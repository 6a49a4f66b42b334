// Credentials and passwords. These draw on the system's randomness, never on the game's RandomSource.
#pragma once

#include <stdexcept>
#include <string>

namespace Backend::Secrets {

// 192 random bits, in hexadecimal.
std::string NewCredential();
// A credential is too random to guess, so a fast hash is enough to keep it out of the database.
std::string HashCredential(const std::string& credential);

std::string NewPublicId();
// Made to be copied by hand: no two of its letters look alike.
std::string NewTakeoverId();

// The request is turned away because the server is too busy to carry it out soon. It has changed nothing.
struct Busy : std::runtime_error {
    Busy() : std::runtime_error("The server is busy") {}
};

// A password hash takes 64 MB and tens of milliseconds, so a few run at once and a few more wait for them, in a
// place of their own; past that a request is turned away at once instead of waiting behind a crowd. A place is
// taken before a try is counted, so that a request turned away has changed nothing. Throws Busy when none is free.
class HashingPlace {
public:
    static constexpr int kRunning = 2;
    static constexpr int kWaiting = 4;

    HashingPlace();
    ~HashingPlace();
    HashingPlace(const HashingPlace&) = delete;
    HashingPlace& operator=(const HashingPlace&) = delete;
};

// Argon2id. Both take tens of milliseconds, so never call them inside a transaction.
std::string HashPassword(const HashingPlace& place, const std::string& password);
// An empty hash matches nothing, and takes as long to say so as any other.
bool VerifyPassword(const HashingPlace& place, const std::string& hash, const std::string& password);

}  // namespace Backend::Secrets
