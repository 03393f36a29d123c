#!/usr/bin/env python3
"""Writes the shipped level maps (assets/levels/*.tmj) and the built-in fallback layout. Each
house is rows of rooms, the gaps between them and what goes in them; levelgen.py turns that into
a Tiled map. Open the maps in the Tiled editor to look at them; change them here, run this, and
the level checker (tools/levelcheck) tells whether the game can use them.

Run: python3 assets/levels/make_levels.py
"""
import os

from levelgen import Level

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def birds_cottage():
    # A family cottage between a garden and an orchard, a long hall through the middle.
    L = Level("birds_cottage", 89, 66, seed=11)
    L.room("Garden", 2, 2, 18, 30, "garden")
    L.room("Orchard", 2, 33, 18, 31, "meadow")
    L.row(21, 2, 11, [("Kitchen", 13, "kitchen"), ("Dining", 10, "dining"), ("Bedroom", 12, "bedroom"),
                      ("Bath", 8, "bath"), ("Nursery", 10, "nursery"), ("Laundry", 8, "storage", "bath")])
    L.row(21, 14, 4, [("Hall", 66, "hall")])
    L.row(21, 19, 13, [("Living", 14, "living"), ("Entry", 11, "entry"), ("Study", 11, "study"),
                       ("Guest", 12, "guest"), ("Music", 14, "music")])
    L.row(21, 33, 12, [("Storage", 10, "storage"), ("Lounge", 14, "lounge"), ("Washroom", 7, "bath"),
                       ("Attic", 12, "bedroom", "carpet_sage"), ("Deck", 19, "deck")])
    L.row(21, 46, 4, [("Backhall", 66, "corridor")])
    L.row(21, 51, 13, [("Pantry", 10, "storage", "kitchen"), ("Workshop", 14, "workshop"), ("Playroom", 12, "nursery"),
                       ("Library", 13, "study", "parquet"), ("Porch", 13, "deck")])
    L.connect_all([
        ("Garden", "Kitchen"), ("Garden", "Hall"), ("Garden", "Living", 0.7), ("Garden", "Orchard", 0.5, False),
        ("Orchard", "Storage"), ("Orchard", "Backhall"), ("Orchard", "Pantry"),
        ("Kitchen", "Dining", 0.5, False), ("Bedroom", "Bath", 0.3),
        ("Kitchen", "Hall"), ("Dining", "Hall"), ("Bedroom", "Hall"), ("Bath", "Hall"), ("Nursery", "Hall"),
        ("Laundry", "Hall"), ("Hall", "Living"), ("Hall", "Entry", 0.5, False), ("Hall", "Study"), ("Hall", "Guest"),
        ("Hall", "Music"), ("Living", "Entry"), ("Entry", "Study"), ("Guest", "Music", 0.5, False),
        ("Living", "Storage"), ("Entry", "Lounge"), ("Study", "Washroom"), ("Guest", "Attic"), ("Music", "Deck"),
        ("Storage", "Lounge"), ("Washroom", "Attic"),
        ("Storage", "Backhall"), ("Lounge", "Backhall"), ("Attic", "Backhall"), ("Deck", "Backhall"),
        ("Backhall", "Pantry"), ("Backhall", "Workshop"), ("Backhall", "Playroom"), ("Backhall", "Library"),
        ("Backhall", "Porch"), ("Pantry", "Workshop", 0.5, False), ("Library", "Porch"),
    ])
    L.finish("Entry", [("Kitchen", 0), ("Study", 1), ("Lounge", 2), ("Attic", 3), ("Orchard", 4), ("Workshop", 5)],
             pipes=["Garden", "Bath", "Storage", "Orchard", "Laundry", "Pantry"])
    # The doctor strolls round the start room, where the player sees its bubble tell the goal, then
    # out into the hall and back.
    L.doctor([("Entry", 0.2, 0.8), ("Entry", 0.8, 0.8), ("Entry", 0.8, 0.25), ("Hall", 0.65, 0.5), ("Hall", 0.35, 0.5),
              ("Entry", 0.2, 0.25)])
    L.write()


def birds_bakery():
    # A bakery with the family's flat behind it, round a courtyard where the birds hide.
    L = Level("birds_bakery", 80, 62, seed=23)
    L.row(2, 2, 11, [("Shop", 16, "shop"), ("Bakehouse", 16, "bakery"), ("Storeroom", 10, "storage"),
                     ("Office", 12, "office"), ("Washroom", 8, "bath"), ("Coldroom", 8, "storage", "bath")])
    L.row(2, 14, 4, [("Corridor", 75, "corridor")])
    L.row(2, 19, 20, [("Pantry", 10, "storage", "kitchen"), ("Courtyard", 26, "garden"), ("Dining", 12, "dining"),
                      ("Living", 14, "living"), ("Den", 10, "study")])
    L.row(2, 40, 4, [("Backhall", 75, "hall")])
    L.row(2, 45, 15, [("Bedroom", 13, "bedroom"), ("Nursery", 11, "nursery"), ("Bath", 8, "bath"),
                      ("Guest", 12, "guest"), ("Kitchen", 13, "kitchen"), ("Yard", 13, "meadow")])
    L.connect_all([
        ("Shop", "Bakehouse", 0.5, False), ("Bakehouse", "Storeroom"), ("Office", "Washroom"),
        ("Shop", "Corridor", 0.3), ("Bakehouse", "Corridor"), ("Storeroom", "Corridor"), ("Office", "Corridor"),
        ("Washroom", "Corridor"), ("Coldroom", "Corridor"),
        ("Corridor", "Pantry"), ("Corridor", "Courtyard", 0.3, False), ("Corridor", "Courtyard", 0.8),
        ("Corridor", "Dining"), ("Corridor", "Living"), ("Corridor", "Den"),
        ("Pantry", "Courtyard"), ("Courtyard", "Dining", 0.3), ("Dining", "Living", 0.5, False), ("Living", "Den"),
        ("Pantry", "Backhall"), ("Courtyard", "Backhall", 0.5, False), ("Dining", "Backhall"), ("Living", "Backhall"),
        ("Den", "Backhall"),
        ("Backhall", "Bedroom"), ("Backhall", "Nursery"), ("Backhall", "Bath"), ("Backhall", "Guest"),
        ("Backhall", "Kitchen"), ("Backhall", "Yard"), ("Bedroom", "Nursery"), ("Kitchen", "Yard", 0.5, False),
    ])
    L.finish("Courtyard", [("Bakehouse", 0), ("Office", 1), ("Den", 2), ("Guest", 3), ("Yard", 4)],
             pipes=["Storeroom", "Coldroom", "Courtyard", "Bath", "Yard", "Pantry"])
    # The doctor strolls round the start room, where the player sees its bubble tell the goal, then
    # out into the corridor and back.
    L.doctor([("Courtyard", 0.2, 0.8), ("Courtyard", 0.8, 0.8), ("Courtyard", 0.8, 0.25), ("Corridor", 0.65, 0.5), ("Corridor", 0.35, 0.5),
              ("Courtyard", 0.2, 0.25)])
    L.write()


def captains_manor():
    # A manor with two wings round a great hall; the captains are held all over it.
    L = Level("captains_manor", 96, 68, seed=37)
    L.row(2, 2, 12, [("Conservatory", 16, "garden", "path"), ("Library", 14, "study", "parquet"),
                     ("Gallery", 30, "lounge"), ("Ballroom", 14, "music"), ("Terrace", 14, "deck")])
    L.row(2, 15, 4, [("NorthHall", 92, "corridor")])
    L.row(2, 20, 22, [("WestWing", 5, "hall"), ("Kitchen", 14, "kitchen"), ("Dining", 14, "dining"),
                      ("GreatHall", 24, "entry"), ("Drawing", 14, "living"), ("Smoking", 11, "study"),
                      ("EastWing", 4, "hall")])
    L.row(2, 43, 4, [("SouthHall", 92, "corridor")])
    L.row(2, 48, 18, [("Cellar", 12, "storage"), ("Laundry", 8, "storage", "bath"), ("Servants", 12, "guest"),
                      ("MasterBed", 15, "bedroom"), ("Bath", 9, "bath"), ("Nursery", 11, "nursery"),
                      ("Guest", 11, "guest"), ("Gardens", 7, "meadow")])
    L.connect_all([
        ("Conservatory", "Library"), ("Gallery", "Ballroom", 0.5, False), ("Ballroom", "Terrace"),
        ("Conservatory", "NorthHall"), ("Library", "NorthHall"), ("Gallery", "NorthHall", 0.2),
        ("Gallery", "NorthHall", 0.8), ("Ballroom", "NorthHall"), ("Terrace", "NorthHall"),
        ("NorthHall", "WestWing", 0.5, False), ("NorthHall", "Kitchen"), ("NorthHall", "Dining"),
        ("NorthHall", "GreatHall", 0.5, False), ("NorthHall", "Drawing"), ("NorthHall", "Smoking"),
        ("NorthHall", "EastWing", 0.5, False),
        ("WestWing", "Kitchen"), ("Kitchen", "Dining", 0.5, False), ("Dining", "GreatHall"),
        ("GreatHall", "Drawing"), ("Drawing", "Smoking"), ("Smoking", "EastWing"),
        ("WestWing", "SouthHall", 0.5, False), ("Kitchen", "SouthHall"), ("GreatHall", "SouthHall", 0.5, False),
        ("Smoking", "SouthHall"), ("EastWing", "SouthHall", 0.5, False),
        ("SouthHall", "Cellar"), ("SouthHall", "Laundry"), ("SouthHall", "Servants"), ("SouthHall", "MasterBed"),
        ("SouthHall", "Bath"), ("SouthHall", "Nursery"), ("SouthHall", "Guest"), ("SouthHall", "Gardens"),
        ("Cellar", "Laundry", 0.7), ("MasterBed", "Bath", 0.3), ("Guest", "Gardens", 0.6),
    ])
    L.finish("GreatHall", [("Library", 0), ("Kitchen", 1), ("Smoking", 2), ("Cellar", 3), ("Nursery", 4),
                           ("Terrace", 5)],
             pipes=["Conservatory", "Cellar", "Laundry", "Bath", "Gardens", "Kitchen"],
             extra_cabinets=["Gallery", "GreatHall"])
    # The doctor strolls round the start room, where the player sees its bubble tell the goal, then
    # out into the northhall and back.
    L.doctor([("GreatHall", 0.2, 0.8), ("GreatHall", 0.8, 0.8), ("GreatHall", 0.8, 0.25), ("NorthHall", 0.65, 0.5), ("NorthHall", 0.35, 0.5),
              ("GreatHall", 0.2, 0.25)])
    L.write()


def captains_hotel():
    # An old hotel: guest rooms off two long corridors, the lobby and the kitchens in between.
    L = Level("captains_hotel", 92, 62, seed=41)
    L.row(2, 2, 10, [("Room101", 10, "bedroom"), ("Room102", 10, "guest"), ("Room103", 10, "bedroom", "carpet_sage"),
                     ("Room104", 10, "nursery"), ("Room105", 10, "guest", "carpet_lilac"), ("Room106", 10, "bedroom"),
                     ("Room107", 10, "guest"), ("Linen", 11, "storage", "bath")])
    L.row(2, 13, 4, [("UpperCorridor", 88, "corridor")])
    L.row(2, 18, 22, [("Kitchen", 14, "kitchen"), ("Restaurant", 18, "canteen", "honey"), ("Lobby", 20, "entry"),
                      ("Lounge", 14, "lounge"), ("Office", 10, "office"), ("Spa", 7, "bath")])
    L.row(2, 41, 4, [("LowerCorridor", 88, "corridor")])
    L.row(2, 46, 14, [("Boiler", 12, "workshop"), ("Room201", 10, "bedroom"), ("Room202", 10, "guest"),
                      ("Room203", 10, "bedroom", "carpet_pink"), ("Bar", 14, "music"), ("Room204", 10, "guest"),
                      ("Room205", 10, "bedroom"), ("Patio", 5, "deck")])
    rooms_up = ["Room101", "Room102", "Room103", "Room104", "Room105", "Room106", "Room107", "Linen"]
    rooms_down = ["Boiler", "Room201", "Room202", "Room203", "Bar", "Room204", "Room205", "Patio"]
    L.connect_all([(r, "UpperCorridor") for r in rooms_up] + [("LowerCorridor", r) for r in rooms_down] + [
        ("UpperCorridor", "Kitchen"), ("UpperCorridor", "Restaurant"), ("UpperCorridor", "Lobby", 0.5, False),
        ("UpperCorridor", "Lounge"), ("UpperCorridor", "Office"), ("UpperCorridor", "Spa"),
        ("Kitchen", "Restaurant", 0.5, False), ("Restaurant", "Lobby"), ("Lobby", "Lounge", 0.5, False),
        ("Lounge", "Office"), ("Office", "Spa"),
        ("Kitchen", "LowerCorridor"), ("Restaurant", "LowerCorridor"), ("Lobby", "LowerCorridor", 0.5, False),
        ("Lounge", "LowerCorridor"), ("Spa", "LowerCorridor"),
        ("Room101", "Room102", 0.5), ("Room205", "Patio"), ("Boiler", "Room201"),
    ])
    L.finish("Lobby", [("Kitchen", 0), ("Room104", 1), ("Office", 2), ("Boiler", 3), ("Bar", 4), ("Room107", 5)],
             pipes=["Linen", "Kitchen", "Spa", "Boiler", "Patio"], extra_cabinets=["Lobby", "Restaurant"])
    # The doctor strolls round the start room, where the player sees its bubble tell the goal, then
    # out into the uppercorridor and back.
    L.doctor([("Lobby", 0.2, 0.8), ("Lobby", 0.8, 0.8), ("Lobby", 0.8, 0.25), ("UpperCorridor", 0.65, 0.5), ("UpperCorridor", 0.35, 0.5),
              ("Lobby", 0.2, 0.25)])
    L.write()


def missions_school():
    # A village school after hours: classrooms, the gym, the canteen and the staff rooms.
    L = Level("missions_school", 94, 64, seed=53)
    L.row(2, 2, 14, [("ClassA", 14, "classroom"), ("ClassB", 14, "classroom", "honey"), ("Library", 14, "study", "parquet"),
                     ("Music", 12, "music"), ("Art", 12, "workshop", "wood"), ("Nurse", 9, "bath", "stone"),
                     ("Supplies", 9, "storage")])
    L.row(2, 17, 5, [("Hallway", 90, "hall")])
    L.row(2, 23, 18, [("Gym", 22, "gym"), ("Changing", 8, "bath"), ("Entrance", 14, "entry"),
                      ("Staffroom", 12, "lounge"), ("Office", 10, "office"), ("Canteen", 20, "canteen")])
    L.row(2, 42, 4, [("BackHall", 90, "corridor")])
    L.row(2, 47, 15, [("Playground", 24, "garden", "path"), ("ClassC", 14, "classroom"), ("ClassD", 14, "classroom", "honey"),
                      ("Caretaker", 10, "workshop"), ("Boiler", 10, "storage"), ("Kitchen", 13, "kitchen")])
    L.connect_all([
        ("ClassA", "Hallway"), ("ClassB", "Hallway"), ("Library", "Hallway"), ("Music", "Hallway"), ("Art", "Hallway"),
        ("Nurse", "Hallway"), ("Supplies", "Hallway"), ("ClassA", "ClassB"), ("Music", "Art", 0.5, False),
        ("Hallway", "Gym", 0.3), ("Hallway", "Gym", 0.8), ("Hallway", "Changing"), ("Hallway", "Entrance", 0.5, False),
        ("Hallway", "Staffroom"), ("Hallway", "Office"), ("Hallway", "Canteen", 0.3), ("Hallway", "Canteen", 0.8, False),
        ("Gym", "Changing"), ("Staffroom", "Office"),
        ("Gym", "BackHall"), ("Entrance", "BackHall"), ("Staffroom", "BackHall"), ("Canteen", "BackHall"),
        ("BackHall", "Playground", 0.3, False), ("BackHall", "Playground", 0.8), ("BackHall", "ClassC"),
        ("BackHall", "ClassD"), ("BackHall", "Caretaker"), ("BackHall", "Boiler"), ("BackHall", "Kitchen"),
        ("Caretaker", "Boiler"), ("Canteen", "Kitchen", 0.5) if False else ("Boiler", "Kitchen"),
    ])
    L.finish("Entrance", [("ClassA", 0), ("Library", 1), ("Art", 2), ("Gym", 3), ("Office", 4), ("ClassD", 5),
                          ("Caretaker", 6)],
             pipes=["Supplies", "Changing", "Playground", "Boiler", "Kitchen", "Nurse"], extra_cabinets=["Gym", "Canteen"])
    L.write()


def missions_workshop():
    # A toy workshop: benches to fix, machines to start, the owners' rooms upstairs at the back.
    L = Level("missions_workshop", 86, 60, seed=67)
    L.row(2, 2, 13, [("Assembly", 20, "workshop"), ("Paintshop", 12, "workshop", "honey"), ("Storeroom", 12, "storage"),
                     ("Office", 12, "office"), ("Archive", 10, "study"), ("Washroom", 10, "bath")])
    L.row(2, 16, 4, [("Aisle", 81, "corridor", "concrete")])
    L.row(2, 21, 16, [("Loading", 16, "storage"), ("Showroom", 18, "shop"), ("Reception", 14, "entry"),
                      ("Canteen", 16, "canteen"), ("Kitchen", 14, "kitchen")])
    L.row(2, 38, 4, [("Passage", 81, "hall")])
    L.row(2, 43, 15, [("Yard", 18, "meadow", "path"), ("Bedroom", 12, "bedroom"), ("Nursery", 10, "nursery"),
                      ("Living", 16, "living"), ("Study", 11, "study"), ("Bath", 10, "bath")])
    L.connect_all([
        ("Assembly", "Paintshop", 0.5, False), ("Paintshop", "Storeroom"), ("Office", "Archive"),
        ("Assembly", "Aisle", 0.3), ("Assembly", "Aisle", 0.8, False), ("Paintshop", "Aisle"), ("Storeroom", "Aisle"),
        ("Office", "Aisle"), ("Archive", "Aisle"), ("Washroom", "Aisle"),
        ("Aisle", "Loading", 0.5, False), ("Aisle", "Showroom"), ("Aisle", "Reception", 0.5, False), ("Aisle", "Canteen"),
        ("Aisle", "Kitchen"), ("Loading", "Showroom"), ("Showroom", "Reception"), ("Canteen", "Kitchen", 0.5, False),
        ("Loading", "Passage"), ("Reception", "Passage"), ("Canteen", "Passage"), ("Kitchen", "Passage"),
        ("Passage", "Yard", 0.5, False), ("Passage", "Bedroom"), ("Passage", "Nursery"), ("Passage", "Living"),
        ("Passage", "Study"), ("Passage", "Bath"), ("Bedroom", "Nursery"), ("Living", "Study", 0.5, False),
    ])
    L.finish("Reception", [("Assembly", 0), ("Paintshop", 1), ("Office", 2), ("Loading", 3), ("Kitchen", 4),
                           ("Study", 5)],
             pipes=["Storeroom", "Washroom", "Loading", "Yard", "Bath", "Kitchen"], extra_cabinets=["Assembly"])
    L.write()


def escape_apartments():
    # A block of small flats: tight rooms, short corridors, little room to turn.
    L = Level("escape_apartments", 81, 58, seed=71)
    L.row(2, 2, 9, [("FlatA_Living", 10, "living"), ("FlatA_Bed", 8, "bedroom"), ("FlatA_Bath", 6, "bath"),
                    ("FlatB_Living", 10, "lounge"), ("FlatB_Bed", 8, "guest"), ("FlatB_Kitchen", 8, "kitchen"),
                    ("FlatC_Bed", 8, "nursery"), ("FlatC_Living", 12, "living", "parquet")])
    L.row(2, 12, 4, [("Landing1", 77, "corridor")])
    L.row(2, 17, 12, [("Stairs", 8, "hall"), ("FlatD_Living", 12, "living", "carpet_sage"), ("FlatD_Kitchen", 8, "kitchen"),
                      ("Lobby", 12, "entry"), ("Mailroom", 8, "storage", "stone"), ("FlatE_Living", 12, "lounge"),
                      ("FlatE_Bed", 9, "bedroom")])
    L.row(2, 30, 4, [("Landing2", 77, "corridor")])
    L.row(2, 35, 9, [("Laundry", 8, "storage", "bath"), ("FlatF_Bed", 8, "bedroom", "carpet_pink"),
                     ("FlatF_Living", 10, "living"), ("FlatG_Kitchen", 8, "kitchen"), ("FlatG_Living", 10, "study"),
                     ("FlatG_Bath", 6, "bath"), ("FlatH_Living", 10, "lounge"), ("FlatH_Bed", 9, "guest")])
    L.row(2, 45, 11, [("Bikes", 12, "storage"), ("Courtyard", 24, "garden"), ("Boiler", 10, "workshop"),
                      ("Caretaker", 12, "office"), ("Bins", 11, "storage", "concrete")])
    L.connect_all([
        ("FlatA_Living", "Landing1"), ("FlatA_Living", "FlatA_Bed"), ("FlatA_Bed", "FlatA_Bath", 0.5),
        ("FlatB_Living", "Landing1"), ("FlatB_Living", "FlatB_Bed"), ("FlatB_Bed", "FlatB_Kitchen", 0.5, False),
        ("FlatC_Living", "Landing1"), ("FlatC_Bed", "FlatC_Living"), ("FlatB_Kitchen", "Landing1"),
        ("Landing1", "Stairs", 0.5, False), ("Landing1", "FlatD_Living"), ("Landing1", "Lobby", 0.5, False),
        ("Landing1", "Mailroom"), ("Landing1", "FlatE_Living"),
        ("FlatD_Living", "FlatD_Kitchen", 0.5, False), ("Lobby", "Mailroom"), ("FlatE_Living", "FlatE_Bed"),
        ("Stairs", "Landing2", 0.5, False), ("Lobby", "Landing2", 0.5, False), ("FlatD_Kitchen", "Landing2"),
        ("FlatE_Bed", "Landing2"),
        ("Landing2", "Laundry"), ("Landing2", "FlatF_Living"), ("FlatF_Living", "FlatF_Bed"),
        ("Landing2", "FlatG_Living"), ("FlatG_Living", "FlatG_Kitchen", 0.5, False), ("FlatG_Living", "FlatG_Bath"),
        ("Landing2", "FlatH_Living"), ("FlatH_Living", "FlatH_Bed"),
        ("Laundry", "Bikes"), ("FlatF_Living", "Courtyard"), ("FlatG_Kitchen", "Courtyard", 0.5, False),
        ("FlatG_Bath", "Boiler") if False else ("FlatH_Living", "Caretaker"), ("Bikes", "Courtyard"),
        ("Courtyard", "Boiler"), ("Boiler", "Caretaker"), ("Caretaker", "Bins"),
    ])
    L.finish("Lobby", [("FlatA_Living", 0), ("FlatC_Living", 1), ("FlatD_Kitchen", 2), ("FlatG_Living", 3),
                       ("Courtyard", 4), ("Boiler", 5)],
             pipes=["FlatA_Bath", "Mailroom", "Laundry", "Courtyard", "Bins", "FlatG_Bath"])
    # The doctor strolls round the start room, where the player sees its bubble tell the goal, then
    # out into the landing1 and back.
    L.doctor([("Lobby", 0.2, 0.8), ("Lobby", 0.8, 0.8), ("Lobby", 0.8, 0.25), ("Landing1", 0.65, 0.5), ("Landing1", 0.35, 0.5),
              ("Lobby", 0.2, 0.25)])
    L.write()


def escape_cellar():
    # The cellars under an old inn: storerooms, wine vaults and cells, and one way up to the yard.
    L = Level("escape_cellar", 82, 60, seed=83)
    L.row(2, 2, 10, [("CoalStore", 10, "storage"), ("WineVault", 14, "storage", "dark_wood"), ("Cell1", 7, "cell"),
                     ("Cell2", 7, "cell"), ("Cell3", 7, "cell"), ("Brewery", 14, "workshop"), ("Malt", 9, "storage")])
    L.row(2, 13, 4, [("Tunnel1", 78, "corridor", "concrete")])
    L.row(2, 18, 14, [("Cistern", 10, "bath", "stone"), ("Barrels", 12, "storage"), ("Guardroom", 12, "office", "stone"),
                      ("Stairwell", 12, "hall"), ("Cold", 10, "storage", "bath"), ("Larder", 9, "storage", "kitchen"),
                      ("Kitchen", 8, "kitchen")])
    L.row(2, 33, 4, [("Tunnel2", 78, "corridor", "concrete")])
    L.row(2, 38, 20, [("Crypt", 12, "storage", "stone"), ("Cell4", 7, "cell"), ("Cell5", 7, "cell"),
                      ("Workroom", 12, "workshop"), ("Taproom", 16, "music", "dark_wood"), ("Yard", 20, "meadow", "path")])
    L.connect_all([
        ("CoalStore", "Tunnel1"), ("WineVault", "Tunnel1"), ("Cell1", "Tunnel1"), ("Cell2", "Tunnel1"),
        ("Cell3", "Tunnel1"), ("Brewery", "Tunnel1"), ("Malt", "Tunnel1"), ("CoalStore", "WineVault"),
        ("Brewery", "Malt", 0.5, False),
        ("Tunnel1", "Cistern"), ("Tunnel1", "Barrels"), ("Tunnel1", "Guardroom"), ("Tunnel1", "Stairwell", 0.5, False),
        ("Tunnel1", "Cold"), ("Tunnel1", "Larder"), ("Larder", "Kitchen", 0.5, False), ("Cistern", "Barrels"),
        ("Guardroom", "Stairwell"),
        ("Barrels", "Tunnel2"), ("Stairwell", "Tunnel2", 0.5, False), ("Cold", "Tunnel2"), ("Kitchen", "Tunnel2"),
        ("Tunnel2", "Crypt"), ("Tunnel2", "Cell4"), ("Tunnel2", "Cell5"), ("Tunnel2", "Workroom"),
        ("Tunnel2", "Taproom"), ("Tunnel2", "Yard", 0.5, False), ("Workroom", "Taproom"), ("Taproom", "Yard", 0.3),
    ])
    L.finish("Stairwell", [("WineVault", 0), ("Brewery", 1), ("Guardroom", 2), ("Crypt", 3), ("Taproom", 4),
                           ("Kitchen", 5)],
             pipes=["CoalStore", "Cistern", "Cold", "Crypt", "Yard", "Malt"])
    # The doctor strolls round the start room, where the player sees its bubble tell the goal, then
    # out into the tunnel1 and back.
    L.doctor([("Stairwell", 0.2, 0.8), ("Stairwell", 0.8, 0.8), ("Stairwell", 0.8, 0.25), ("Tunnel1", 0.65, 0.5), ("Tunnel1", 0.35, 0.5),
              ("Stairwell", 0.2, 0.25)])
    L.write()


def fallback():
    # Three small rooms with everything every goal needs; built into the game.
    L = Level("fallback", 40, 22, seed=3)
    L.room("Hall", 2, 2, 14, 18, "hall")
    L.room("Den", 17, 2, 21, 8, "study")
    L.room("Pantry", 17, 11, 21, 9, "storage")
    L.connect("Hall", "Den", 0.5, True)
    L.connect("Hall", "Pantry", 0.5, True)
    L.connect("Den", "Pantry", 0.8, False)
    L.start_in("Hall", "C")
    L.mission("Den", 0, "C")
    L.mission("Pantry", 1, "C")
    for name in L.rooms:
        L.hide(name, "Cabinet", "N.85")
    L.hide("Pantry", "Holepipe", "SE")
    L.write(embed_to=os.path.join(REPO, "game", "gameplay", "FallbackLevelMap.cpp"))


if __name__ == "__main__":
    for make in (birds_cottage, birds_bakery, captains_manor, captains_hotel, missions_school, missions_workshop,
                 escape_apartments, escape_cellar, fallback):
        make()
