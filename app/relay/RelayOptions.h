#pragma once

#include <string>

#include "engine/net/RelayConfig.h"

// Everything the relay program can be told, from flags and an optional TOML file.
struct RelayOptions {
  engine::net::RelayConfig relay;
  std::string logLevel = "info";
  std::string metricsAddress = "127.0.0.1:9350";  // empty: no /health or /metrics

  // Flags override the file given by --config. Returns false with a message in error; exits
  // are left to the caller (--help and --version set helpShown).
  bool Parse(int argc, char** argv, std::string& error, bool& helpShown);
  // Reads a TOML file whose keys are the long flag names.
  bool LoadFile(const std::string& path, std::string& error);
};
