#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

// The rendering tests run on a thread of their own. The GL driver's shader compiler keeps dynamic
// thread-local storage on whichever thread draws, and this toolchain's leak checker can misread such
// storage on a thread still alive at exit and crash; once the drawing thread has ended, its storage has
// gone with it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    int result = 1;
    std::thread drawing([&result] {
        result = RUN_ALL_TESTS();
        // SDL frees its per-thread data only on threads it started itself.
        SDL_TLSCleanup();
    });
    drawing.join();
    return result;
}
