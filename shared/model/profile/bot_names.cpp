/*
 * Keeps a fixed table of bot names and gives it out whole, as a view, or one name at a time, as a
 * copy drawn at random. The table is built at compile time and never changes, so the generator
 * inside `GetBotName` is the only state here. The entries would not all pass
 * `GetChangeNameResult`: "Agent Alfalfa" holds a denied space, "Ewe" has 3 units where 4 are the
 * least, and "TheWoolliestOfThemAll" has 21 where 20 are the most.
 */
#include "shared/model/profile/name_helpers.h"
#include "shared/model/random/random.h"

namespace Shared::Data::NamingHelper {
namespace {

// clang-format off
constexpr std::string_view kBotNames[] = {
    "Agent Alfalfa", "Apple Thief", "Baa", "Baabarian", "Barley There", "Barn Owl", "Barn51", "BarnDancer",
    "Barnstormer", "Baron von Baa", "Bellwether", "Big Bramble", "Biscuit", "Bleat42", "Bobbin", "Bonkers",
    "Bramblehorn", "Brave Little Lamb", "Burdock", "Butter Churn", "Buttercup", "Cabbage Knight", "Captain Clover",
    "Cardigan", "Cheddar", "Chicory", "Cider", "Clover4Leaf", "Cloverfoot", "Cobble", "Copper Bell", "Corn Cob",
    "Cornflower", "Crabapple", "Crumpet", "cud_chewer", "Curds", "Curlicue", "Curly Horn", "Daisy Chain", "Dandelion",
    "Doctor Fleece", "Dr.Wool", "Drover", "Duke of Dandelions", "Dumpling", "Dustcloud", "Dusty Trail", "Ewe",
    "Ewesful", "Farmhand 9", "Fence Hopper", "Fennel", "Fleecer", "Flint", "Flock22", "Flockstar", "Fluffernaut",
    "Foxglove", "Furrow", "fuzzy logic", "Go Go Gourd!", "Goat in Disguise", "Gooseberry", "Granny Knit", "GrassHopper",
    "grazer365", "Grumpy Goose", "Hardhead", "Hay Fever", "Haymaker3000", "HayRider", "hayseed", "Haywire", "Headbutt!",
    "Hedgerow", "Honey Pot", "Hoof Hearty", "Hoof2Hoof", "Hoofbeat", "HornSolo", "just grazing", "Knock-Knock",
    "Knucklehorn", "Lady Lanolin", "Lambaste", "Lambkin", "Lil.Lamb", "lost mitten", "Lucky Horseshoe", "Major Mutton",
    "Marigold", "Marsh Mallow", "Meadow Menace", "MightyMeadow", "Mittens", "Moo", "Morning Dew", "Mossy Stone",
    "Mr. Mudlark", "Muddy Boots", "Mudpie", "mudskipper", "Muncher", "Mutton007", "Nettle Tea", "Nibbler",
    "Night Grazer", "Noggin", "Oat", "Oatcake", "Odd Sock", "Old Gatepost", "Paddock Pirate", "Pasturizer", "Pebble",
    "Pickle Jar", "Pippin", "Pipsqueak", "Pitchfork", "Plowboy", "Plum Pudding", "Pompom", "Prof. Parsnip",
    "Puddle Jumper", "Puddles", "Pumpkin Patch", "Quiet Quince", "Radish Rider", "Rain Barrel", "Rambler77",
    "Rambunctious", "Ramrod", "Ramshackle", "Rhubarb", "Rolling Bale", "Rough-and-Tumble", "Rusty Bucket", "Salt Lick",
    "Scare Crow", "Shearling", "Sheep No 101", "Sheepish", "Silo Sam", "Sir Bleats", "SirLoin", "Sleepy Shepherd",
    "snoozer", "Sorrel", "Spindle", "Spring Chicken", "Stargazer", "Stomper", "Straw Hat", "Sunday Grazer", "Sweater",
    "Tansy", "Teasel", "The Last Haystack", "TheWoolliestOfThemAll", "Thistle Down", "Thistlewick", "Thunder Hoof",
    "Tiny Tractor", "Topsy-Turvy", "Treacle", "Trotter", "Tumbleweed", "Tup", "Tup88", "Turnip King", "Turnipseed",
    "Tweed", "Uncle Acorn", "Velvet Nose", "Waffles", "Wild Oats", "Windmill Wanda", "Woolf99", "Woolgather",
    "Woolly Bandit", "WoolPower", "Woolverton", "Wrangler", "Yarrow", "Yeehaw!",
};
// clang-format on

}  // namespace

// The span points at static storage, so it stays valid for the whole run and callers need not copy
// the names.
std::span<const std::string_view> BotNames() {
    return kBotNames;
}

std::string GetBotName() {
    // Built once, on the first call, even when several threads arrive together. It is separate
    // from the generators that `SeedRandomSources` sets, so seeding those does not make bot names
    // repeatable.
    static Random rnd;
    // The upper bound is exclusive, so the size itself is the right argument: the last index can
    // be drawn and none lies past the end.
    return std::string(kBotNames[rnd.Next(static_cast<int>(std::size(kBotNames)))]);
}

}  // namespace Shared::Data::NamingHelper
