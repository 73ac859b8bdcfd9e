/*
 * An error logged before a picture makes taking it throw, unless the call lists part of the
 * error's text; an expected error doesn't carry over to the next picture.
 */
#include "tools/tour/album.h"

#include <gtest/gtest.h>

namespace Tour {
namespace {

TEST(AlbumTest, AnErrorFailsItsOwnStepUnlessThatStepExpectsIt) {
    Driver driver;
    Album album(driver, driver.DataFolder / "pictures");
    driver.Start();

    Base::Log::Error("The gate is stuck");
    album.Take("gate", "", {"is stuck"});
    album.Take("quiet", "");
    Base::Log::Error("The gate is stuck");
    EXPECT_THROW(album.Take("again", ""), Base::Error);

    EXPECT_TRUE(exists(driver.DataFolder / "pictures/03-again.png")) << "to show what went wrong";
}

}  // namespace
}  // namespace Tour
