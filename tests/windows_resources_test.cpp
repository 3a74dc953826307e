// The resource script compiled by windres, read back: icon ids and images, and every field of
// the version record in order.
#include <gtest/gtest.h>

#include "support/win_resources.h"
#include "windows_resource_expectations.h"

namespace tessavel {
namespace {

using namespace testing_support;

TEST(WindowsResources, CompileToTheIconsAndTheVersionRecord) {
  const auto resources = ReadResFile(ReadFileBytes(TESSAVEL_RES_FILE));
  ASSERT_TRUE(resources.has_value());
  ExpectIconResources(*resources);
  for (const Resource& resource : *resources) EXPECT_EQ(resource.language, 0) << resource.id;
  const Resource* version = FindResource(*resources, kVersionType, 1);
  ASSERT_NE(version, nullptr);
  ExpectVersionRecord(version->data);
  ExpectManifest(*resources);
}

}  // namespace
}  // namespace tessavel
