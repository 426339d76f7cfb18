// The crypto wrappers on the message sizes the request envelope and bundle naming use,
// each beside the plain routine it wraps: direct OpenSSL EVP calls on a reused context,
// EVP_DecodeBlock, and a textbook XXTEA over a word buffer.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/XXTEA.h"

namespace {

// Gives the same bytes on every run, so timings compare. Byte i is i * 31 + 7 cut to eight bits:
// 7, 38, 69 and so on, 255 at i = 8, then 286 wraps to 30.
std::vector<uint8_t> Pattern(size_t size) {
  std::vector<uint8_t> data(size);
  for (size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>(i * 31 + 7);
  return data;
}

// Sixteen bytes are both an AES-128 key and the four 32-bit words XXTEA takes, so one key serves
// both groups.
const std::vector<uint8_t> kKey = Pattern(16);
const std::vector<uint8_t> kIv = Pattern(16);

void BM_Aes128Cbc_Encrypt(benchmark::State& state) {
  const auto plain = Pattern(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    // Each pass builds and drops its own result, whereas the EVP reference below writes into one
    // buffer kept for the whole run.
    auto cipher = crypto::Aes128Cbc::Encrypt(plain, kKey, kIv);
    benchmark::DoNotOptimize(cipher);
  }
}
BENCHMARK(BM_Aes128Cbc_Encrypt)->Arg(64);

void BM_Aes128Cbc_EvpReference(benchmark::State& state) {
  const auto plain = Pattern(static_cast<size_t>(state.range(0)));
  // Fetched once outside the loop, since looking an algorithm up by name would otherwise be paid
  // on every pass.
  EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // CBC padding adds 1 to 16 bytes. A 64-byte input is already whole blocks, so it gains a full
  // one and needs 80.
  std::vector<uint8_t> out(plain.size() + 16);
  for (auto _ : state) {
    int written = 0;
    int tail = 0;
    // Needed on every pass: the context is finished after Final, and this also puts the IV back,
    // so each pass makes the same ciphertext.
    EVP_EncryptInit_ex2(ctx, cipher, kKey.data(), kIv.data(), nullptr);
    EVP_EncryptUpdate(ctx, out.data(), &written, plain.data(), static_cast<int>(plain.size()));
    // Writes the padded last block right after what Update produced; with 64 bytes in, written is
    // 64 and tail is 16.
    EVP_EncryptFinal_ex(ctx, out.data() + written, &tail);
    benchmark::DoNotOptimize(out.data());
  }
  EVP_CIPHER_CTX_free(ctx);
  EVP_CIPHER_free(cipher);
}
BENCHMARK(BM_Aes128Cbc_EvpReference)->Arg(64);

void BM_Md5_Hash(benchmark::State& state) {
  const auto data = Pattern(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    auto digest = crypto::Md5::Hash(crypto::ByteView(data));
    benchmark::DoNotOptimize(digest);
  }
}
BENCHMARK(BM_Md5_Hash)->Arg(64);

void BM_Md5_EvpReference(benchmark::State& state) {
  const auto data = Pattern(static_cast<size_t>(state.range(0)));
  EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  unsigned char digest[16];
  for (auto _ : state) {
    unsigned int size = 0;
    // Starts a new digest on the same context, so no pass pays for creating one.
    EVP_DigestInit_ex2(ctx, md5, nullptr);
    EVP_DigestUpdate(ctx, data.data(), data.size());
    EVP_DigestFinal_ex(ctx, digest, &size);
    benchmark::DoNotOptimize(digest);
  }
  EVP_MD_CTX_free(ctx);
  EVP_MD_free(md5);
}
BENCHMARK(BM_Md5_EvpReference)->Arg(64);

void BM_Base64_Decode(benchmark::State& state) {
  // Encoded ahead of the loop, so only decoding is timed.
  const std::string text = crypto::Base64::Encode(Pattern(static_cast<size_t>(state.range(0))));
  for (auto _ : state) {
    auto bytes = crypto::Base64::Decode(text);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_Base64_Decode)->Arg(1024);

void BM_Base64_EvpDecodeBlock(benchmark::State& state) {
  const std::string text = crypto::Base64::Encode(Pattern(static_cast<size_t>(state.range(0))));
  // EVP_DecodeBlock writes three bytes for every four characters and turns padding into zero
  // bytes. 1024 bytes encode to 1368 characters, which need 1026 bytes here, two more than the
  // original data.
  std::vector<uint8_t> out(text.size() / 4 * 3);
  for (auto _ : state) {
    const int written =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    benchmark::DoNotOptimize(written);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_Base64_EvpDecodeBlock)->Arg(1024);

void BM_XXTEA_Encrypt(benchmark::State& state) {
  const auto data = Pattern(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    auto cipher = crypto::XXTEA::Encrypt(crypto::ByteView(data), crypto::ByteView(kKey));
    benchmark::DoNotOptimize(cipher);
  }
}
BENCHMARK(BM_XXTEA_Encrypt)->Arg(1024);

// The published Corrected Block TEA encoder over n words.
void TextbookXxteaEncrypt(uint32_t* v, size_t n, const uint32_t key[4]) {
  constexpr uint32_t kDelta = 0x9E3779B9;
  uint32_t y = 0;
  // The words form a ring, so the left neighbour of word 0 is the last word. n must not be zero,
  // for this index and for the division below.
  uint32_t z = v[n - 1];
  uint32_t sum = 0;
  // Short inputs get more rounds: 2 words take 6 + 26 = 32, while the 257 words of the benchmark
  // take 6 + 0 = 6.
  for (size_t rounds = 6 + 52 / n; rounds > 0; --rounds) {
    sum += kDelta;
    // Changes the order of the key words from round to round. Both e and p & 3 lie in 0 to 3, so
    // their XOR stays inside key.
    const uint32_t e = (sum >> 2) & 3;
    // Declared outside the inner loop because the last word's step still needs it, by then equal
    // to n - 1.
    size_t p = 0;
    for (; p < n - 1; ++p) {
      y = v[p + 1];
      // The right side uses the left neighbour's already updated value; z then takes this word's
      // new value for the next step.
      z = v[p] += (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z)));
    }
    // The last word's right neighbour wraps round to word 0, which this round has already changed.
    y = v[0];
    z = v[n - 1] += (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z)));
  }
}

// Same work as the wrapper: bytes in, length word appended, bytes out; buffers reused.
void BM_XXTEA_Textbook(benchmark::State& state) {
  const auto data = Pattern(static_cast<size_t>(state.range(0)));
  uint32_t key[4];
  std::memcpy(key, kKey.data(), sizeof key);
  // Data words rounded up, plus one for the length: 1024 bytes give 1027 / 4 = 256, and 257 in
  // all.
  const size_t n = (data.size() + 3) / 4 + 1;
  std::vector<uint32_t> words(n);
  std::vector<uint8_t> out(n * 4);
  for (auto _ : state) {
    // The previous pass left ciphertext here, and a size that is not a multiple of four would
    // overwrite only part of this last data word.
    words[n - 2] = 0;
    std::memcpy(words.data(), data.data(), data.size());
    words[n - 1] = static_cast<uint32_t>(data.size());
    TextbookXxteaEncrypt(words.data(), n, key);
    std::memcpy(out.data(), words.data(), out.size());
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_XXTEA_Textbook)->Arg(1024);

}  // namespace
