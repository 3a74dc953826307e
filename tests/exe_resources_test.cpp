// The resources of the built Tessavel.exe, as wrestool extracted them into a folder named by
// TESSAVEL_EXTRACTED_RESOURCES (files TYPE_ID.bin): icon ids and images, and the version record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/win_resources.h"
#include "windows_resource_expectations.h"

namespace tessavel {
namespace {

using namespace testing_support;

std::vector<Resource> ExtractedResources(const std::filesystem::path& folder) {
  std::vector<Resource> resources;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().stem().string();
    const auto split = name.find('_');
    if (entry.path().extension() != ".bin" || split == std::string::npos) continue;
    Resource resource;
    resource.type = static_cast<std::uint16_t>(std::stoi(name.substr(0, split)));
    resource.id = static_cast<std::uint16_t>(std::stoi(name.substr(split + 1)));
    resource.data = ReadFileBytes(entry.path().string());
    resources.push_back(std::move(resource));
  }
  return resources;
}

TEST(ExecutableResources, AreTheIconsAndTheVersionRecord) {
  const char* folder = std::getenv("TESSAVEL_EXTRACTED_RESOURCES");
  ASSERT_NE(folder, nullptr) << "set TESSAVEL_EXTRACTED_RESOURCES";
  const std::vector<Resource> resources = ExtractedResources(folder);
  ExpectIconResources(resources);
  const Resource* version = FindResource(resources, kVersionType, 1);
  ASSERT_NE(version, nullptr);
  ExpectVersionRecord(version->data);
  ExpectManifest(resources);
  EXPECT_EQ(resources.size(), 8u);
}

}  // namespace
}  // namespace tessavel
