#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test configuration and runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
# -O1 with light debug info keeps the sanitizer build quick to compile on small CI machines.
"$root/scripts/build.sh" build/test RelWithDebInfo -DVELORUN_SANITIZE=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1"
export SDL_VIDEODRIVER=offscreen
ctest --test-dir "$root/build/test" --output-on-failure --parallel "$(nproc)" "$@"
