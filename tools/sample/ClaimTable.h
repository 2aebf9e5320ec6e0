// The claim table MWCLA of a sample practice.
#pragma once

#include <vector>

#include "tools/sample/Random.h"
#include "tools/sample/SampleData.h"
#include "tools/sample/Store.h"

namespace sample {

const std::vector<Column>& ClaimColumns();

// Creates MWCLA with options.claimsPerPractice claims drawn from random.
void WriteClaimTable(StoreWriter& store, const SampleOptions& options, Random& random);

}  // namespace sample
