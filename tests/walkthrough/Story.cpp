/*
 * Builds the scripted playthroughs: the winning story from the lost keys to the credits, its
 * second half resumed from a saved game, and the ways to lose. A step carries its name, the moves,
 * the messages expected, the scene he ends in, the variables to compare and a check of its own.
 * The losing routes and the resumed one cut pieces out of the story with Part, which is given step
 * names, so renaming a step means changing those strings too. Walks are relative and items carry
 * over, so the steps depend on their order.
 */
#include "walkthrough/Route.h"

#include "puzzles/GameOver.h"
#include "puzzles/Puzzles.h"
#include "shell/Main.h"

namespace route {

namespace {

using tk::BoxAnswer;

// The winning step and ToTheBeachWearing both hand this string to Answer to name the question. The
// two blanks after "or" belong to it; tidying them would change what both ask for.
const char* const kBeachQuestion = "To go to the beach or  not to go to the beach?";
// The question put once a job is accepted. Yes leads on to SaveLoadForm, as in the milkman ending
// that loads slot 3; No leads to the farewell in AboutBox and the end of the program, as in the
// paperboy ending.
const char* const kJobGameOver =
    "You're too smart for this game cause you wanted to make vacation and didn't want to work. Load saved game?";

// A check returns an empty string when it is satisfied and otherwise the reason it is not; the
// checks below keep to that. This one accepts an end without credits, which suits leaving by the
// quit button or by answering No.
std::string Ended(Driver& d) { return d.ended() ? std::string() : std::string("the program did not end"); }

// Ended alone would not tell a victory from a quit, so this check also looks for the credits in
// the host's record of calls. A program still running is reported first, and the record is
// searched only once it has ended.
std::string TheCreditsEndedIt(Driver& d) {
  if (!d.ended()) return "the program did not end";
  for (const std::string& call : d.host.calls()) {
    if (call == "modal TheEnd") return {};
  }
  return "the credits never rolled";
}

// The game-over window with this picture, and no game window beside it.
std::function<std::string(Driver&)> GameOver(GameOverPicture picture) {
  // The returned check runs later, when the step is played, so it keeps its own copy of the
  // picture. The return type is spelled out because the branches return a literal, a std::string
  // and empty braces, from which a lambda can't deduce one type.
  return [picture](Driver& d) -> std::string {
    frmGameOver& w = d.game->puzzles->gameOver();
    // The window is asked for first, since without it there is no picture worth comparing. A main
    // window still up fails the step even when the picture is right.
    if (!w.shown()) return "no game-over window";
    if (d.main().shown()) return "the game's window is still up";
    if (w.picture() != picture) return "the game-over window shows picture " + std::to_string(int(w.picture()));
    return {};
  };
}

std::string TheGameIsBack(Driver& d) {
  return d.main().shown() ? std::string() : std::string("the game's window is not back");
}

// Takes the first route by value and grows that copy, so the caller's route is left alone. Calls
// can be nested: the ending without the towel joins three pieces and gets their steps in the order
// given.
Route Then(Route first, const Route& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// The story from its start to `last`, then what the player does wrong.
Ending After(const char* name, const char* last, const Route& mistake) {
  // The step called `last` is itself played: the tiger's ending names "over the wall into the
  // jungle" and starts its mistake already there. The first name has to stay that of the story's
  // opening step, or the endings would no longer begin at the locked door.
  return {name, Then(Part("the keys are lost", last), mistake)};
}

// "Quit Rozu Ruda", and OK to the farewell.
const Step kQuit = {"quit from the game-over window",
                    {In("AboutBox", {"cmdOK"}), Press("frmGameOver", "cmdExit")}, {}, nullptr, {}, Ended};

// "Load saved Game", then the OK of slot 3, where the game overs save before they fail.
Step LoadSlot3AfterGameOver(const char* room) {
  // Two presses in the order the player makes them, unlike kQuit, where In gives the answer before
  // the press that brings up AboutBox. The room must be the one slot 3 was saved in: "Park" for
  // the package ending, "Hafen" for the cubicle ones.
  return {"a saved game loaded from the game-over window",
          {Press("frmGameOver", "cmdRestart"), Press("SaveLoadForm", "cmdOKLoad3")},
          {}, room, {HOLDS(gQuitWithoutAsking, 0)}, TheGameIsBack};
}

// Inside the cubicle: what he puts on, then off to the beach.
Step ToTheBeachWearing(const char* what, const std::vector<const char*>& items, GameOverPicture picture) {
  // The scene stays "Hafen" because the story, too, enters the cubicle and changes clothes without
  // leaving it. The moves are filled in below since their number depends on the items: trunks and
  // hat make four, two USE moves, the answer and the way out.
  Step s{what, {}, {}, "Hafen", {}, GameOver(picture)};
  // Dressing comes before the way out, because the picture expected depends on what he wears. With
  // the towel, the trunks alone give Last1, trunks and hat Last2, trunks and glasses Last3.
  for (const char* item : items) s.moves.push_back(Act("USE", item));
  // The answer stands in the list before the move that raises the question, as in the story's last
  // step.
  s.moves.push_back(Answer("Varo:", kBeachQuestion, BoxAnswer::Yes));
  s.moves.push_back(Act("USE", "HafenUmkleide"));
  return s;
}

}  // namespace

// The steps form one chain in which many goals need an earlier item. The coins buy the gum, which
// is chewed and later laid on the girl's tiles. The microfilm and a newspaper make the package,
// which goes into the bus stop's trash-can before Ray's poem; Joe's $100 then bribes the sleeping
// man. The paper and the pen yield the playhouse key, and in the room it opens lies the key to his
// home. Before moving a step, look at which items the later ones use.
const Route& Story() {
  // HOLDS names the value a variable must have after the step, and a state may pass through
  // several: gDrawer1State is kYes once the drawer is open and 1 once the magnet is taken,
  // gSafeState goes 1, 2, 5, and gSignReadState is 1 at the sign and kYes at the telescope. A zero
  // shows that an item was used up, as gHasCoins is after the gum. The list is built on the first
  // call and kept, so callers share it.
  static const Route story = {
      // The house street: locked out.
      {"the keys are lost", {Walk("D R8"), Act("USE", "HausTuer")},
       {"Varo: | Shit. I can't find my keys."}, "BildHaus", {HOLDS(gKeysKnownLost, kYes)}},
      {"the janitor tells where the spare key went",
       {Walk("L"), In("SelectForm", {"Option2", "OKButton"}), Act("USE", "HausKlingeln")},
       {"Janitor Voruv: | Yes, Voruv.", "Varo: | Get lost Voruv!"}, "BildHaus", {HOLDS(gKnowsSpareKey, kYes)}},

      // The playhouse street: dirt, coins, a piece of paper; the gum machine.
      {"to the playhouse street", {Walk("R4")}, {}, "PlayHouse", {}},
      {"dirt from the bush", {Walk("R13 U"), Act("LOOK AT", "PlayBusch")},
       {"Varo: | Wow! Now I've got my own dirt!"}, "PlayHouse", {HOLDS(gHasDirt, kYes)}},
      {"glasses in the dirt", {Act("LOOK AT", "btnDreck")}, {}, "PlayHouse",
       {HOLDS(gHasGlasses, kYes), HOLDS(gHasDirt, 0)}},
      {"the coin-return button", {Walk("D R4 U"), Act("PUSH", "PlayTKnopf")}, {}, "PlayHouse",
       {HOLDS(gPhoneButtonPushed, kYes)}},
      {"coins from the box", {Act("OPEN", "PlayTBox")}, {"Varo: | Oh. Some coins. Could be useful."}, "PlayHouse",
       {HOLDS(gHasCoins, kYes)}},
      {"the piece of paper", {Walk("D R2 U"), Act("PICK UP", "PlayT3o")}, {}, "PlayHouse",
       {HOLDS(gHasPieceOfPaper, kYes)}},
      {"back to the house street", {Walk("D L20")}, {}, "BildHaus", {}},
      {"chewing gum for the coins", {Walk("L11 U2"), With("USE", "btnCoins", "HausKaugummiautomat")},
       {"Varo: | Oups, I got a green one."}, "BildHaus", {HOLDS(gHasChewingGum, kYes), HOLDS(gHasCoins, 0)}},
      {"the gum chewed", {Act("USE", "btnKaugummi")}, {"Varo: | Wew...That's sticky!"}, "BildHaus",
       {HOLDS(gHasUsedGum, kYes), HOLDS(gHasChewingGum, 0)}},

      // The bar: the key's story, the microfilm.
      {"through the playhouse street to the stores", {Walk("D2 R13 R22")}, {}, "Stores", {}},
      {"into the cocktail bar", {Walk("R16 U"), Act("OPEN", "StoresDoorC")}, {}, "Cocktail", {}},
      {"Joe will not talk to one standing", {Act("TALK TO", "BarTyp")}, {"Joe Jobs: | Not while I'm standing."},
       "Cocktail", {}},
      {"a seat at the bar", {Walk("D L9"), Act("USE", "CockStuhl")}, {}, "Cocktail", {HOLDS(gSittingAtBar, kYes)}},
      {"iced milk for the barkeeper, and the key's story",
       {In("SelectForm", {"Option1", "OKButton"}), In("BarDrinkOrder", {"optBarkeeper(2)", "cmdOK"}),
        Act("TALK TO", "BarBackground")},
       {"Varo to Barkeeper: | Stop it! Stop it! I know enough.", "Cocktail Bar | Ten minutes later...",
        "Varo: | Amazing. His hair is still looking good."},
       "Cocktail", {HOLDS(gBarStoryTold, kYes), HOLDS(gBarExploded, kYes)}},
      {"four jobs refused, the microfilm",
       {Answer("Joe Jobs:", "Sure. How about milkman?", BoxAnswer::No),
        Answer("Joe Jobs:", "How about paperboy?", BoxAnswer::No),
        Answer("Joe Jobs:", "How about baby sitter?", BoxAnswer::No),
        Answer("Joe Jobs:", "How about room cleaner?", BoxAnswer::No), Act("TALK TO", "BarTyp")},
       {"Joe Jobs: | OK. I see. You wanna make much  money in a short time."}, "Cocktail",
       {HOLDS(gHasMicrofilm, kYes)}},
      {"up from the chair", {Act("USE", "Label1")}, {}, "Cocktail", {HOLDS(gSittingAtBar, 0)}},

      // The park and the bus stop: the package, Ray's deal.
      {"out to the stores", {Walk("R10")}, {}, "Stores", {}},
      {"to the zebra crossing", {Walk("D R4")}, {}, "Zebra", {}},
      {"down to the park", {Walk("D6")}, {}, "Park", {}},
      {"a newspaper from the trash-can", {Walk("L U2 L5"), Act("LOOK AT", "ParkBin")}, {}, "Park",
       {HOLDS(gHasNewspaper, kYes)}},
      {"the microfilm wrapped in it", {With("USE", "btnMicrofilm", "btnZeitung")}, {}, "Park",
       {HOLDS(gHasPackage, kYes), HOLDS(gHasMicrofilm, 0), HOLDS(gHasNewspaper, 0)}},
      {"back up to the zebra crossing", {Walk("R5 D4")}, {}, "Zebra", {}},
      {"on to the bus stop", {Walk("R8")}, {}, "Busplatz", {}},
      {"the package into the bus stop's trash-can", {Walk("R14"), With("USE", "btnParcel", "BusBin")},
       {"Varo: | Maybe it's a good idea."}, "Busplatz", {HOLDS(gPackageInBusBin, kYes), HOLDS(gHasPackage, 0)}},
      {"back to the zebra crossing", {Walk("L16")}, {}, "Zebra", {}},
      {"down to the park again", {Walk("D3")}, {}, "Park", {}},
      {"a poem for Ray", {Walk("L U2 L7"), Act("TALK TO", "ParkDealer")},
       {"Ray to Q.V. (via mobile telephone): | Hi Q.V.! I've got a little poem for you..."}, "Park",
       {HOLDS(gRayDealDone, kYes)}},

      // The bar again: Joe pays.
      {"up to the zebra crossing", {Walk("R5 D4")}, {}, "Zebra", {}},
      {"across to the stores", {Walk("U3 L U L3 U L3")}, {}, "Stores", {}},
      {"into the bar again", {Walk("L2 U"), Act("USE", "StoresDoorC")}, {}, "Cocktail", {}},
      {"seated again", {Walk("D L9"), Act("USE", "CockStuhl")}, {}, "Cocktail", {HOLDS(gSittingAtBar, kYes)}},
      {"Joe pays $100", {Act("TALK TO", "BarTyp")},
       {"Joe Jobs: | ...I know, I know...I've connections. Here are your $100."}, "Cocktail",
       {HOLDS(gHasHundredDollarBill, kYes)}},
      {"up and out", {Act("USE", "CockStuhl"), Walk("R10")}, {}, "Stores", {HOLDS(gSittingAtBar, 0)}},

      // The playhouse: the pen, the bribe, the key under the door, the girl's room.
      {"to the playhouse street again", {Walk("D L18")}, {}, "PlayHouse", {HOLDS(gGirlAway, kYes)}},
      {"into the playhouse", {Walk("L12 U"), Act("USE", "PlayEingang")}, {}, "PlayInnen", {}},
      {"the pen", {Walk("U"), Act("PICK UP", "PlayInPen")}, {}, "PlayInnen", {HOLDS(gHasPencil, kYes)}},
      {"a $100-dream for the sleeping man", {Walk("D R6"), Act("TALK TO", "PlayInTyp")},
       {"Varo to sleepy man: | How about a $100-dream?", "Sleepy man to Varo: | OK."}, "PlayInnen",
       {HOLDS(gSleeperBribed, kYes), HOLDS(gHasHundredDollarBill, 0)}},
      {"the paper under the door", {Walk("R2 U2"), With("USE", "btn3oNote", "PlayInTuerspalt")},
       {"Varo: | That's tricky!"}, "PlayInnen", {HOLDS(gPaperUnderDoor, kYes)}},
      {"the key pushed through the keyhole", {With("USE", "btnStift", "PlayInSchluesselloch")},
       {"Varo: | I got it!"}, "PlayInnen", {HOLDS(gHasPlayhouseKey, kYes), HOLDS(gHasPieceOfPaper, kYes)}},
      {"into the girl's room", {With("USE", "btnPlayKey", "PlayInDoor")}, {}, "PlayInnen2", {}},
      {"the gum on her floor tiles", {With("USE", "btnGumg", "gZiBoden")},
       {"Varo (to himself): | OK. Now she's hearing her own footsteps  and not my footsteps."}, "PlayInnen2",
       {HOLDS(gGumOnTiles, kYes)}},
      {"the spare door key in the mousehole", {Walk("U R4"), Act("USE", "gZiMLoch")},
       {"Varo: | Amazing. I found my spare door key!  Funy place for a key, isn't it?"}, "PlayInnen2",
       {HOLDS(gHasDoorKey, kYes)}},
      {"the straw hat", {Walk("R"), Act("PICK UP", "gZiHut")}, {"Varo: | Could be useful."}, "PlayInnen2",
       {HOLDS(gHasStrawHat, kYes)}},
      {"back into the hall", {Walk("D4 R")}, {}, "PlayInnen", {}},
      {"out of the playhouse", {Walk("L D2 L9")}, {}, "PlayHouse", {}},

      // Home: the drawers, the safe, the cord, the suitcase.
      {"home", {Walk("D L8")}, {}, "BildHaus", {}},
      {"the door opened with the key", {Act("OPEN", "HausTuer")}, {"Varo: | My home is my castle!"}, "HalliGalli",
       {}},
      {"the upper drawer opened", {Walk("L5 U"), Act("OPEN", "ZiSchub1")}, {}, "HalliGalli",
       {HOLDS(gDrawer1State, kYes)}},
      {"the magnet", {Act("PICK UP", "ZiSchub1")}, {"Varo: | That's a big one!"}, "HalliGalli",
       {HOLDS(gHasMagnet, kYes), HOLDS(gDrawer1State, 1)}},
      {"the lower drawer opened", {Act("PULL", "ZiSchub2")}, {}, "HalliGalli", {HOLDS(gDrawer2State, kYes)}},
      {"the code", {Act("PICK UP", "ZiSchub2")}, {}, "HalliGalli", {HOLDS(gHasCode, kYes), HOLDS(gDrawer2State, 1)}},
      {"the painting off the safe", {Walk("D R9 U"), Act("PULL", "ZiSafe")}, {"Varo: | Could be useful..."},
       "HalliGalli", {HOLDS(gHasPainting, kYes), HOLDS(gSafeState, 1)}},
      {"the safe opened with the code", {With("USE", "btnZettel", "ZiSafe")}, {}, "HalliGalli",
       {HOLDS(gSafeState, 2), HOLDS(gHasCode, 0)}},
      {"what the safe holds", {Act("PICK UP", "ZiSafe")}, {"Varo: | Shit. I left the code in the safe!"},
       "HalliGalli",
       {HOLDS(gSafeState, 5), HOLDS(gHasScissor, kYes), HOLDS(gHasTools, kYes), HOLDS(gHasGoldBarDummy, kYes)}},
      {"the cord cut", {Walk("D L11 U"), With("USE", "btnSunoil", "ZiSchnur")}, {}, "HalliGalli",
       {HOLDS(gHasCord, kYes)}},
      {"a fishing pole of cord and magnet", {With("USE", "btnSchnur", "btnHufeisen")}, {}, "HalliGalli",
       {HOLDS(gHasMoneyFishingPole, kYes), HOLDS(gHasCord, 0), HOLDS(gHasMagnet, 0)}},
      {"the packed suitcase", {Walk("D2 L3"), Act("PICK UP", "ZiCase")}, {}, "HalliGalli", {HOLDS(gHasCase, kYes)}},
      {"out of the house", {Walk("R9 D")}, {}, "BildHaus", {}},

      // The coin, the tickets; off on the bus.
      {"up the street to the bus stop", {Walk("L12 U5")}, {}, "Busplatz", {}},
      {"to the zebra crossing once more", {Walk("L20")}, {}, "Zebra", {}},
      {"a coin fished out of the storm sewer", {Walk("L8 U2"), With("USE", "btnAngel", "ZebraGulli")}, {}, "Zebra",
       {HOLDS(gHasCoin, kYes)}},
      {"to the stores once more", {Walk("U L2 U L3")}, {}, "Stores", {}},
      {"into the travel agency", {Walk("L14 U2")}, {"Travel Agent to Varo: | Hi. How are you today?"}, "Travel", {}},
      {"the green cable cut", {Walk("R10"), With("USE", "btnSunoil", "TravelCGreen")}, {"Varo: | It's cut."},
       "Travel", {HOLDS(gGreenCableCut, kYes)}},
      {"the tickets and a dictionary", {Act("TALK TO", "TravelTyp")}, {"Travel Agent to Varo: | Bon voyage, Sir!"},
       "Travel", {HOLDS(gHasTickets, kYes), HOLDS(gHasDictionary, kYes)}},
      {"out to the stores for the last time", {Walk("L12")}, {}, "Stores", {}},
      {"to the zebra crossing with everything for the trip", {Walk("R15")}, {}, "Zebra", {}},
      {"the bus leaves, the journey, the hotel", {Walk("D4 R12")},
       {"Varo: | Hey. Where are we going?? Let me out of here!!",
        "Varo: | No. No way!! I won't spent my night  in THIS tumbledown shanty."},
       "Hotel", {}},

      // The hotel: the towel, the sign, the telescope; a save.
      {"up to the hotel's door", {Walk("U2")}, {}, "Hotel", {}},
      {"checked in: the case for a beach towel", {Act("USE", "HotelDoor")},
       {"Tumbledown shanty | Five houres later..."}, "Hotel", {HOLDS(gHasBeachTowel, kYes), HOLDS(gHasCase, 0)}},
      {"the sign read with the dictionary", {With("USE", "btnDic", "HotelSchild")},
       {"Varo: | It says: Five hours to the beach!"}, "Hotel", {HOLDS(gSignReadState, 1)}},
      {"the way through the jungle seen", {Walk("R5"), With("USE", "btnCoin", "HotelFernglas")},
       {"Varo: | That's it! The jungle!! Right-Left-Right-Left!!!"}, "Hotel", {HOLDS(gSignReadState, kYes)}},
      {"saved in the hotel", {Save(1, "Hotel")}, {"Save Game | <Hotel> successfully saved."}, "Hotel", {}},

      // The jungle, right-left-right-left, the gas on the way.
      {"over the wall into the jungle", {Act("USE", "HotelMauer")}, {}, "Dschungelpfad", {}},
      {"right", {Walk("U2 R6")},
       {"Varo: | Hey! I guess somebody wants to take me for a ride...  "
        "I want another jungle-picture and a correct sign!"},
       "Dschungelpfad", {}},
      {"left", {Walk("U3 L5")}, {}, "Dschungelpfad", {}},
      {"the gas hidden on the way", {Walk("U3 L2"), Act("PICK UP", "JungleGas")},
       {"Varo: | Gorvin! Thats what I missed in Maniac Mansion!"}, "Dschungelpfad", {HOLDS(gHasGas, kYes)}},
      {"right again", {Walk("R8")}, {}, "Dschungelpfad", {}},
      {"left again, to the harbour", {Walk("U3 L5")}, {}, "Hafen", {}},

      // The harbour: the gold bar, the fishing poles; back to the hotel for the trunks.
      {"the gold bar dummy thrown into the water", {Walk("R12"), With("USE", "btnGold", "HafenCoolWater")}, {},
       "Hafen", {HOLDS(gHasGoldBarDummy, 0)}},
      {"fished out where the hippie sees it", {With("USE", "btnAngel", "HafenCoolWater")},
       {"Happy Hippie: | Wow. Down there must be a treasure."}, "Hafen",
       {HOLDS(gHasGoldBarDummy, kYes), HOLDS(gHippieSawTreasure, kYes)}},
      {"the fishing poles swapped", {With("OFFER", "btnAngel", "HafenFischersFritze")},
       {"Snob: | O.K. Let's change our fishing-poles!"}, "Hafen",
       {HOLDS(gHasFishingPole, kYes), HOLDS(gHasMoneyFishingPole, 0)}},
      {"back into the jungle", {Walk("L15")}, {}, "Dschungelpfad", {}},
      {"down", {Walk("R D4")}, {}, "Dschungelpfad", {}},
      {"down again", {Walk("L5 D4")}, {}, "Dschungelpfad", {}},
      {"down once more", {Walk("R4 D4")}, {}, "Dschungelpfad", {}},
      {"down to the hotel", {Walk("L5 D4")}, {}, "Hotel", {}},
      {"the swimming trunks fetched with the fishing pole", {Walk("L8"), With("USE", "btnRute", "HotelBadehose")},
       {}, "Hotel", {HOLDS(gHasSwimmingTrunks, kYes)}},
      {"over the wall again", {Walk("U R7"), Act("USE", "HotelMauer")}, {}, "Dschungelpfad", {}},
      {"right, left, right, left", {Walk("U2 R6 U3 L5 U3 R6 U3 L5")}, {}, "Hafen", {}},

      // The cubicle and the beach.
      {"into the cubicle", {Walk("R9 U"), Act("USE", "HafenUmkleide")}, {}, "Hafen", {HOLDS(gInCubicle, kYes)}},
      {"trunks, hat and glasses on", {Act("USE", "btnBadehose"), Act("USE", "btnHut"), Act("USE", "btnBrille")},
       {}, "Hafen", {HOLDS(gHasSwimmingTrunks, 0), HOLDS(gHasStrawHat, 0), HOLDS(gHasGlasses, 0)}},
      {"to the beach: the end",
       {Answer("Varo:", kBeachQuestion, BoxAnswer::Yes), Act("USE", "HafenUmkleide")}, {}, nullptr, {},
       TheCreditsEndedIt},
  };
  // The last step names no scene, because the program has ended by then, and TheCreditsEndedIt
  // judges it instead. He gets there with trunks, hat and glasses on and with the towel from the
  // hotel; the beach endings in GameOvers leave out one or more of these.
  return story;
}

// Meant for a game that did not play the first half itself, so it relies on slot 1 having been
// written by the step "saved in the hotel" in the same save folder.
Route FromTheHotelSave() {
  // Compares the loaded game with the state at the moment of saving. The towel and the sign were
  // gained shortly before, and gHasCoin must be 0 since the coin was used on the telescope. The
  // story does not check the spent coin itself, so one that came back with the load shows up here.
  const Route loaded = {{"the game saved in the hotel loaded", {Load(1)}, {}, "Hotel",
                         {HOLDS(gSignReadState, kYes), HOLDS(gHasBeachTowel, kYes), HOLDS(gHasCoin, 0)}}};
  // Goes on with the step right after the save. A step put between the two in the story would be
  // missed here unless this name is changed with it.
  return Then(loaded, Part("over the wall into the jungle", "to the beach: the end"));
}

// Most endings leave the story by one different choice. An Americano leaves gBarExploded at 0, and
// getting up then brings the bill, while the story's milk sets it to kYes and he leaves
// unhindered. The yellow and the blue cable lose the game where the green one is right, and in the
// jungle a second right turn meets the tiger where the story turns left.
const std::vector<Ending>& GameOvers() {
  // An ending's name becomes a test name with everything but letters and digits dropped, so two
  // names must differ in more than punctuation: "the tiger" turns into TheTiger. Where one ending
  // tries several outfits, slot 3 is loaded between them, because it was saved in the cubicle
  // before he changed. The story's own hotel save writes slot 1 on the way, so the mistakes use
  // slot 3 and leave it alone.
  static const std::vector<Ending> endings = {
      After("the unpaid bill", "a seat at the bar",
            {{"an Americano for the barkeeper, and the key's story",
              {In("SelectForm", {"Option1", "OKButton"}), In("BarDrinkOrder", {"cmdOK"}),
               Act("TALK TO", "BarBackground")},
              {"Cocktail Bar | Ten minutes later..."}, "Cocktail",
              {HOLDS(gBarStoryTold, kYes), HOLDS(gBarExploded, 0)}},
             {"up from the chair without paying", {Act("USE", "CockStuhl")},
              {"Barkeeper Brandon: | How about paying your bill??", "Varo: | Sorry, I've no money with me.",
               "Barkeeper Brandon: | Well... I know a solution..."},
              "Cocktail", {}, GameOver(GameOverPicture::Cocktail)},
             kQuit}),
      After("a job taken, and a saved game loaded", "a seat at the bar",
            {{"saved at the bar", {Save(3, "At the bar")}, {"Save Game | <At the bar> successfully saved."},
              "Cocktail", {}},
             {"the milkman's job taken",
              {Answer("Joe Jobs:", "Sure. How about milkman?", BoxAnswer::Yes),
               Answer("Game over", kJobGameOver, BoxAnswer::Yes), In("SaveLoadForm", {"cmdOKLoad3"}),
               Act("TALK TO", "BarTyp")},
              {}, "Cocktail", {HOLDS(gSittingAtBar, kYes), HOLDS(gHasMicrofilm, 0)}, TheGameIsBack}}),
      After("a job taken, and the game quit", "a seat at the bar",
            {{"the paperboy's job taken",
              {Answer("Joe Jobs:", "Sure. How about milkman?", BoxAnswer::No),
               Answer("Joe Jobs:", "How about paperboy?", BoxAnswer::Yes),
               Answer("Game over", kJobGameOver, BoxAnswer::No), In("AboutBox", {"cmdOK"}),
               Act("TALK TO", "BarTyp")},
              {}, nullptr, {}, Ended}}),
      After("the police: the microfilm in the park's trash-can", "a newspaper from the trash-can",
            {{"the microfilm into the trash-can", {With("USE", "btnMicrofilm", "ParkBin")}, {}, "Park", {},
              GameOver(GameOverPicture::Police)},
             kQuit}),
      After("the police: the package for Ray too early", "the microfilm wrapped in it",
            {{"saved in the park", {Save(3, "Park")}, {}, "Park", {}},
             {"the package offered to the ugly man", {Walk("L2"), With("OFFER", "btnParcel", "ParkDealer")}, {},
              "Park", {}, GameOver(GameOverPicture::Police)},
             LoadSlot3AfterGameOver("Park")}),
      After("the yellow cable cut", "into the travel agency",
            {{"the yellow cable cut", {Walk("R10"), With("USE", "btnSunoil", "TravelCYellow")}, {}, "Travel", {},
              GameOver(GameOverPicture::Travel)},
             kQuit}),
      After("the blue cable cut", "into the travel agency",
            {{"the blue cable cut", {Walk("R10"), With("USE", "btnSunoil", "TravelCBlue")}, {}, "Travel", {},
              GameOver(GameOverPicture::Travel)},
             kQuit}),
      After("the tiger", "over the wall into the jungle",
            {{"right, then right again", {Walk("U2 R6 U3 R6")}, {}, "Dschungelpfad", {},
              GameOver(GameOverPicture::Tiger)},
             kQuit}),
      After("the beach in the wrong outfit, with the towel", "into the cubicle",
            {{"saved in the cubicle", {Save(3, "Cubicle")}, {}, "Hafen", {}},
             ToTheBeachWearing("only the trunks on", {"btnBadehose"}, GameOverPicture::Last1),
             LoadSlot3AfterGameOver("Hafen"),
             ToTheBeachWearing("the trunks and the hat on", {"btnBadehose", "btnHut"}, GameOverPicture::Last2),
             LoadSlot3AfterGameOver("Hafen"),
             ToTheBeachWearing("the trunks and the glasses on", {"btnBadehose", "btnBrille"},
                               GameOverPicture::Last3),
             kQuit}),
      // The hotel's door left alone: no towel.
      {"the beach in the wrong outfit, without the towel",
       Then(Then(Part("the keys are lost", "up to the hotel's door"),
                 Part("the sign read with the dictionary", "into the cubicle")),
            {{"saved in the cubicle", {Save(3, "Cubicle")}, {}, "Hafen", {HOLDS(gHasBeachTowel, 0)}},
             ToTheBeachWearing("only the trunks on, no towel", {"btnBadehose"}, GameOverPicture::Last4),
             LoadSlot3AfterGameOver("Hafen"),
             ToTheBeachWearing("everything on but no towel", {"btnBadehose", "btnHut", "btnBrille"},
                               GameOverPicture::Last5),
             kQuit})},
  };
  // The last ending leaves a step out instead of adding a wrong choice. Its two pieces of the
  // story meet around the checking-in at the hotel, so he never gets the towel, and its save step
  // confirms this with gHasBeachTowel at 0. Without the towel even the full outfit leads to Last5
  // and not to the credits.
  return endings;
}

}  // namespace route
