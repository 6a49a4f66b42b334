/*
 * Makes credentials and ids from libsodium's random source, and hashes credentials quickly and
 * passwords slowly. Password work passes two gates: a caller first takes a HashingPlace, which
 * refuses at once when all are held, and the hash then waits for one of the running slots. The
 * functions that use libsodium start it themselves, so callers need no set-up.
 */
#include "backend/secrets.h"

#include <sodium.h>

#include <array>
#include <atomic>
#include <semaphore>
#include <stdexcept>
#include <string_view>

namespace Backend::Secrets {
namespace {

std::atomic<int> places = 0;
std::counting_semaphore<HashingPlace::kRunning> running(HashingPlace::kRunning);

// Holds one of the running hashes for as long as it lives.
struct Running {
    Running() { running.acquire(); }
    ~Running() { running.release(); }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

void StartSodium() {
    // A static local is set once even when threads arrive together. sodium_init gives 1 if it has
    // already run, so only a negative result is a failure.
    static const int result = sodium_init();
    if (result < 0) throw std::runtime_error("libsodium could not start");
}

std::string RandomText(std::string_view alphabet, int length) {
    StartSodium();
    std::string text;
    while (length-- > 0) text += alphabet[randombytes_uniform(alphabet.size())];
    return text;
}

template <std::size_t Size>
std::string Hexadecimal(const std::array<unsigned char, Size>& bytes) {
    // Two digits a byte and the closing zero: 24 bytes need 49 characters.
    std::array<char, Size * 2 + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), Size);
}

}  // namespace

std::string NewCredential() {
    StartSodium();
    std::array<unsigned char, 24> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return Hexadecimal(bytes);
}

std::string HashCredential(const std::string& credential) {
    StartSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(credential.data()),
                       credential.size(), nullptr, 0);
    return Hexadecimal(hash);
}

std::string NewPublicId() {
    // The first digit is never 0, so the id keeps its ten digits when read as a number. Two draws
    // can agree, and AsNewPlayer checks for that.
    return RandomText("123456789", 1) + RandomText("0123456789", 9);
}

std::string NewTakeoverId() {
    return RandomText("ACDEFHJKLMNPRTUVWXY3479", 10);
}

HashingPlace::HashingPlace() {
    // Counts first and tests the result, so two threads cannot both take the last place. The
    // destructor does not run after a throw, hence the step back.
    if (++places > kRunning + kWaiting) {
        --places;
        throw Busy();
    }
}

HashingPlace::~HashingPlace() {
    --places;
}

std::string HashPassword(const HashingPlace&, const std::string& password) {
    StartSodium();
    const Running hashing;
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("Out of memory while hashing a password");
    }
    return hash.data();
}

bool VerifyPassword(const HashingPlace& place, const std::string& hash, const std::string& password) {
    if (hash.empty()) {
        // HashPassword takes a running slot itself, so this must come before one is taken below.
        // Two calls that each held one and asked for another would wait forever.
        HashPassword(place, password);
        return false;
    }
    StartSodium();
    const Running hashing;
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace Backend::Secrets
