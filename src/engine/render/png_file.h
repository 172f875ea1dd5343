#pragma once
/// Saves a picture as a PNG file (libpng), for screenshots. Returns false and logs one line if the
/// file cannot be written; makes the folder if it is missing.

#include "engine/render/image.h"

#include <string>

namespace engine {

bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
