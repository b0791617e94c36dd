/*
 * Buys from a medicine table of two rows and checks the effect on income, power and diamonds,
 * including a purchase cut short by a restart.
 */
#include "SmallEconomy.h"

namespace {

class Medicine : public SmallEconomy {
protected:
    Driver& Open(int diamonds)
    {
        // Row 0 costs 30 and pays 2 hours of income, row 1 costs 50 and adds 2 to the multiplier.
        // The table has to be written before Start.
        WriteTable("Medicine", "id,name,icon,price,type,value\n1,Medicine.1,Sprites/Medicine/1,30,Earnings,2\n"
                               "2,Medicine.4,Sprites/Medicine/4,50,IncreaseInRevenue,2\n");
        Start([diamonds] { PlayerData::Get().diamond = diamonds; }).Tap("btnMedicine");
        return *driver;
    }
    void Buy(int row)
    {
        driver->Tap(fmt::format("BtnBuy[{}]", row));
        driver->Wait(0.6);
    }
};

TEST_F(Medicine, TonicsAddUpUntilTheDiamondsRunOut)
{
    Driver& game = Open(100);
    for (const int multiplier : {2, 4}) {
        Buy(1);
        EXPECT_EQ(TextOf("tvTotalEffect"), fmt::format("×{}", multiplier));
        EXPECT_DOUBLE_EQ(Income(), multiplier);
        game.Tap("btnConfirm");
    }
    EXPECT_EQ(TextOf("tvDiamond"), "0");
    EXPECT_FALSE(IsPressable("BtnBuy[1]"));
}

// Two hours at 1 a second are 7200. The tolerance is for the seconds that the test itself takes.
TEST_F(Medicine, HoursOfIncomeArePaidOnceAfterTheFlightOrOnQuitting)
{
    Driver& game = Open(60);
    Buy(0);
    EXPECT_EQ(PlayerData::Get().diamond, 30);
    EXPECT_NEAR(Power(), 1000, 20);
    game.Wait(3);
    EXPECT_NEAR(Power(), 8200, 20);

    Buy(0);
    EXPECT_NEAR(Power(), 8200, 20);
    // The restart falls into the second flight. 8200 + 7200 = 15400 is one payment; a lost one
    // would leave 8200, a double one 22600.
    game.Restart();
    game.Wait(3);
    EXPECT_NEAR(Power(), 15400, 20);
    EXPECT_EQ(PlayerData::Get().diamond, 0);
}

} // namespace
