// Runs a fuzz target once over every file of its seed corpus, so the corpus
// is an ordinary test in every build (libFuzzer is only used with clang).
#include <dirent.h>
#include <sys/stat.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

static bool RunFile(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        return false;
    }
    std::vector<uint8_t> data;
    uint8_t chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + n);
    std::fclose(f);
    // A copy of exactly the file's size, so reads past the end are caught.
    std::vector<uint8_t> exact(data);
    LLVMFuzzerTestOneInput(exact.empty() ? nullptr : exact.data(), exact.size());
    return true;
}

static int RunPath(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        std::fprintf(stderr, "missing %s\n", path.c_str());
        return -1;
    }
    if (!S_ISDIR(st.st_mode)) return RunFile(path) ? 1 : -1;
    DIR* d = opendir(path.c_str());
    if (!d) return -1;
    std::vector<std::string> names;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(path + "/" + name);
    }
    closedir(d);
    int count = 0;
    for (const auto& n : names) {
        int r = RunPath(n);
        if (r < 0) return -1;
        count += r;
    }
    return count;
}

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    int total = 0;
    for (int i = 1; i < argc; ++i) {
        int r = RunPath(argv[i]);
        if (r < 0) return 1;
        total += r;
    }
    if (total == 0) {
        std::fprintf(stderr, "empty corpus\n");
        return 1;
    }
    std::printf("ran %d inputs\n", total);
    return 0;
}
