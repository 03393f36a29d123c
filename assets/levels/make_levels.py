#!/usr/bin/env python3
"""Writes the shipped level maps (assets/levels/*.tmj) and the built-in fallback layout. Each
house is rows of rooms, the gaps between them and what goes in them; levelgen.py turns that into
a Tiled map. Open the maps in the Tiled editor to look at them; change them here, run this, and
the level checker (tools/levelcheck) tells whether the game can use them.

Run: python3 assets/levels/make_levels.py (with --out DIR, into DIR instead)
"""
import sys

import floorplans
import levelgen
from levelgen import Level



def birds_cottage():
    # A family cottage between a garden and an orchard, a long hall through the middle; the family
    # comes in from the garden, whose doors open onto every band of rooms.
    L = Level("birds_cottage", 89, 74, seed=11, homely=True)
    L.room("Garden", 2, 2, 18, 34, "garden")
    L.room("Orchard", 2, 37, 18, 35, "meadow")
    L.row(21, 2, 11, [("Kitchen", 13, "kitchen"), ("Dining", 10, "dining"), ("Bedroom", 12, "bedroom"),
                      ("Bath", 8, "bath"), ("Nursery", 10, "nursery"), ("Laundry", 8, "storage", "bath")])
    L.row(21, 14, 8, [("Hall", 66, "hall")])
    L.row(21, 23, 13, [("Living", 14, "living"), ("Entry", 11, "entry"), ("Study", 11, "study"),
                       ("Guest", 12, "guest"), ("Music", 14, "music")])
    L.row(21, 37, 12, [("Storage", 10, "storage"), ("Lounge", 14, "lounge"), ("Washroom", 7, "bath"),
                       ("Attic", 12, "bedroom", "carpet_sage"), ("Deck", 19, "deck")])
    L.row(21, 50, 8, [("Backhall", 66, "corridor")])
    L.row(21, 59, 13, [("Pantry", 10, "storage", "kitchen"), ("Workshop", 14, "workshop"), ("Playroom", 12, "nursery"),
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
    # Rooms side by side open into each other too, so the corridors are not the only road.
    L.more_links(1.0)
    L.finish("Garden", [("Kitchen", 0), ("Study", 1), ("Lounge", 2), ("Attic", 3), ("Orchard", 4), ("Workshop", 5)],
             pipes=["Garden", "Bath", "Storage", "Orchard", "Laundry", "Pantry"])
    tour(L, "Garden", "Kitchen")
    L.write()


def captains_hotel():
    # An old hotel: guest rooms off two long corridors, the lobby and the kitchens in between.
    L = Level("captains_hotel", 92, 66, seed=41, homely=True)
    L.row(2, 2, 10, [("Room101", 10, "bedroom"), ("Room102", 10, "guest"), ("Room103", 10, "bedroom", "carpet_sage"),
                     ("Room104", 10, "nursery"), ("Room105", 10, "guest", "carpet_lilac"), ("Room106", 10, "bedroom"),
                     ("Room107", 10, "guest"), ("Linen", 11, "storage", "bath")])
    L.row(2, 13, 6, [("UpperCorridor", 88, "corridor")])
    L.row(2, 20, 22, [("Kitchen", 14, "kitchen"), ("Restaurant", 18, "canteen", "honey"), ("Lobby", 20, "entry"),
                      ("Lounge", 14, "lounge"), ("Office", 10, "office"), ("Spa", 7, "bath")])
    L.row(2, 43, 6, [("LowerCorridor", 88, "corridor")])
    L.row(2, 50, 14, [("Boiler", 12, "workshop"), ("Room201", 10, "bedroom"), ("Room202", 10, "guest"),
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
    # Rooms side by side open into each other too, so the corridors are not the only road.
    L.more_links(1.0)
    L.finish("Lobby", [("Kitchen", 0), ("Room104", 1), ("Office", 2), ("Boiler", 3), ("Bar", 4), ("Room107", 5)],
             pipes=["Linen", "Kitchen", "Spa", "Boiler", "Patio"], extra_cabinets=["Lobby", "Restaurant"])
    # The doctor strolls round the start room, where the player sees its bubble tell the goal, then
    # out into the uppercorridor and back.
    L.doctor([("Lobby", 0.2, 0.8), ("Lobby", 0.8, 0.8), ("Lobby", 0.8, 0.25), ("UpperCorridor", 0.65, 0.5), ("UpperCorridor", 0.35, 0.5),
              ("Lobby", 0.2, 0.25)])
    L.write()


def missions_school():
    # A village school after hours: classrooms, the gym, the canteen and the staff rooms.
    L = Level("missions_school", 94, 67, seed=53, homely=True)
    L.row(2, 2, 14, [("ClassA", 14, "classroom"), ("ClassB", 14, "classroom", "honey"), ("Library", 14, "study", "parquet"),
                     ("Music", 12, "music"), ("Art", 12, "workshop", "wood"), ("Nurse", 9, "bath", "stone"),
                     ("Supplies", 9, "storage")])
    L.row(2, 17, 6, [("Hallway", 90, "hall")])
    L.row(2, 24, 18, [("Gym", 22, "gym"), ("Changing", 8, "bath"), ("Entrance", 14, "entry"),
                      ("Staffroom", 12, "lounge"), ("Office", 10, "office"), ("Canteen", 20, "canteen")])
    L.row(2, 43, 6, [("BackHall", 90, "corridor")])
    L.row(2, 50, 15, [("Playground", 24, "garden", "path"), ("ClassC", 14, "classroom"), ("ClassD", 14, "classroom", "honey"),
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
    # Rooms side by side open into each other too, so the corridors are not the only road.
    L.more_links(1.0)
    L.finish("Entrance", [("ClassA", 0), ("Library", 1), ("Art", 2), ("Gym", 3), ("Office", 4), ("ClassD", 5),
                          ("Caretaker", 6)],
             pipes=["Supplies", "Changing", "Playground", "Boiler", "Kitchen", "Nurse"], extra_cabinets=["Gym", "Canteen"])
    L.write()


def escape_cellar():
    # The cellars under an old inn: storerooms, wine vaults and cells off two broad vaulted
    # tunnels, the stairs down from the inn between them, and one way up to the yard.
    L = Level("escape_cellar", 82, 68, seed=83, homely=True)
    L.row(2, 2, 10, [("CoalStore", 10, "cellar"), ("WineVault", 14, "cellar", "dark_wood"), ("Cell1", 7, "cell"),
                     ("Cell2", 7, "cell"), ("Cell3", 7, "cell"), ("Brewery", 14, "workshop"), ("Malt", 9, "storage")])
    L.row(2, 13, 8, [("Tunnel1", 78, "corridor", "concrete")])
    L.row(2, 22, 14, [("Cistern", 10, "bath", "stone"), ("Barrels", 12, "cellar"), ("Guardroom", 12, "office", "stone"),
                      ("Stairwell", 14, "stairs", "stone"), ("Cold", 8, "cellar", "bath"), ("Larder", 9, "cellar", "kitchen"),
                      ("Kitchen", 8, "kitchen")])
    L.row(2, 37, 8, [("Tunnel2", 78, "corridor", "concrete")])
    L.row(2, 46, 20, [("Crypt", 12, "cellar", "stone"), ("Cell4", 7, "cell"), ("Cell5", 7, "cell"),
                      ("Workroom", 12, "workshop"), ("Taproom", 16, "taproom"), ("Yard", 20, "meadow", "path")])
    L.connect_all([
        ("CoalStore", "Tunnel1"), ("WineVault", "Tunnel1"), ("Cell1", "Tunnel1"), ("Cell2", "Tunnel1"),
        ("Cell3", "Tunnel1"), ("Brewery", "Tunnel1"), ("Malt", "Tunnel1"), ("CoalStore", "WineVault"),
        ("Brewery", "Malt", 0.5, False),
        ("Tunnel1", "Cistern"), ("Tunnel1", "Barrels"), ("Tunnel1", "Guardroom"), ("Tunnel1", "Stairwell", 0.5, False),
        ("Tunnel1", "Cold"), ("Tunnel1", "Larder"), ("Larder", "Kitchen", 0.5, False), ("Cistern", "Barrels"),
        ("Guardroom", "Stairwell"),
        ("Barrels", "Tunnel2"), ("Stairwell", "Tunnel2", 0.5, False), ("Cold", "Tunnel2"), ("Guardroom", "Tunnel2"), ("Kitchen", "Tunnel2"),
        ("Tunnel2", "Crypt"), ("Tunnel2", "Cell4"), ("Tunnel2", "Cell5"), ("Tunnel2", "Workroom"),
        ("Tunnel2", "Taproom"), ("Tunnel2", "Yard", 0.5, False), ("Workroom", "Taproom"), ("Taproom", "Yard", 0.3),
    ])
    # Rooms side by side open into each other too, so the corridors are not the only road.
    L.more_links(1.0)
    L.finish("Barrels", [("WineVault", 0), ("Brewery", 1), ("Guardroom", 2), ("Crypt", 3), ("Taproom", 4),
                           ("Kitchen", 5)],
             pipes=["CoalStore", "Cistern", "Cold", "Crypt", "Yard", "Malt"])
    tour(L, "Barrels", "Guardroom")
    L.write()



def tour(L, start, via):
    """In the bird and captain houses (the mission ones have none: its bubble would have
    nothing to say there) the doctor strolls round the start room, where the player sees its bubble tell the goal,
    then out into the next room and back."""
    L.doctor([(start, 0.2, 0.8), (start, 0.8, 0.8), (start, 0.8, 0.25), (via, 0.65, 0.5), (via, 0.35, 0.5),
              (start, 0.2, 0.25)])


def captains_manor():
    # A manor round its great hall and the grand stairs, a wing either side, the terraces and the
    # gardens along the front.
    L, _ = floorplans.hall_house(
        "captains_manor", 96, 68, seed=37, hall_at=0.62, hall_w=16, hall=("GreatHall", "stairs"),
        back=("Library", "study", "parquet"),
        left=[("Ballroom", "music"), ("Dining", "dining"), ("Kitchen", "kitchen"), ("Morning", "lounge"),
              ("Servants", "guest"), ("Cellar", "cellar"), ("Pantry", "storage", "kitchen"), ("Laundry", "scullery"),
              ("Boots", "storage")],
        right=[("Drawing", "living"), ("Gallery", "lounge"), ("MasterBed", "bedroom"), ("Guest", "guest"),
               ("Nursery", "nursery"), ("Smoking", "study"), ("Dressing", "guest", "carpet_lilac"), ("Bath", "bath"),
               ("Washroom", "bath")],
        garden=[("Conservatory", "garden", "path"), ("Terrace", "deck"), ("Gardens", "meadow"), ("Orchard", "garden")])
    L.finish("Conservatory", [("Library", 0), ("Kitchen", 1), ("Smoking", 2), ("Cellar", 3), ("Nursery", 4),
                           ("Orchard", 5)],
             pipes=["Conservatory", "Cellar", "Laundry", "Bath", "Gardens", "Kitchen"],
             extra_cabinets=["Gallery", "Ballroom"])
    tour(L, "Conservatory", L.neighbours("Conservatory")[0])
    L.write()


def missions_townhouse():
    # A tall town house: the hall and its stairs off to one side, the family's rooms either side,
    # a yard at the back.
    L, _ = floorplans.hall_house(
        "missions_townhouse", 82, 62, seed=59, hall_at=0.3, hall_w=11, garden_h=10, back=("Dining", "dining"),
        left=[("Living", "living"), ("Study", "study"), ("Music", "music"), ("Bath", "bath"), ("Cloakroom", "storage")],
        right=[("Kitchen", "kitchen"), ("Den", "living", "carpet_sage"), ("Bedroom", "bedroom"), ("Playroom", "nursery"),
               ("Office", "office"), ("Guest", "guest"), ("Nursery", "nursery", "carpet_sage"), ("Utility", "scullery"),
               ("Shower", "bath")],
        garden=[("Yard", "garden", "path"), ("Patio", "deck"), ("Shed", "meadow")])
    L.finish("Patio", [("Study", 0), ("Kitchen", 1), ("Office", 2), ("Playroom", 3), ("Shed", 4), ("Utility", 5)],
             pipes=["Bath", "Utility", "Shed", "Cloakroom", "Yard"], extra_cabinets=["Kitchen"])
    L.write()


def escape_villa():
    # A seaside villa round its hall and stairs; the way out is through the garden.
    L, _ = floorplans.hall_house(
        "escape_villa", 88, 60, seed=89, hall_at=0.3, hall_w=14, garden_h=11, back=("Dining", "dining"),
        left=[("Lounge", "lounge"), ("Kitchen", "kitchen"), ("Living", "living"), ("Bedroom", "bedroom"),
              ("Nursery", "nursery"), ("Playroom", "nursery", "carpet_sage"), ("Bath", "bath"),
              ("Larder", "storage", "kitchen")],
        right=[("Sitting", "lounge", "wood"), ("Study", "study"), ("Guest", "guest"), ("Office", "office"),
               ("Laundry", "scullery"), ("Shower", "bath")],
        garden=[("Lawn", "garden"), ("Veranda", "deck"), ("Pool", "meadow", "path"), ("Boathouse", "storage")])
    L.finish("Boathouse", [("Lounge", 0), ("Study", 1), ("Nursery", 2), ("Pool", 3), ("Lawn", 4), ("Larder", 5)],
             pipes=["Bath", "Larder", "Laundry", "Pool", "Boathouse", "Lawn"], extra_cabinets=["Lounge"])
    tour(L, "Boathouse", L.neighbours("Boathouse")[0])
    L.write()


def birds_farmhouse():
    # An L-shaped farmhouse: the kitchen end along the top, the bedrooms down the side, and the
    # garden, the orchard and the hen run in the crook, where the birds hide.
    L, _ = floorplans.l_cottage(
        "birds_farmhouse", 88, 64, seed=29, arm_h=22, arm_w=27,
        top=[("Kitchen", "kitchen"), ("Living", "living"), ("Dining", "dining"), ("Entry", "entry"),
             ("Parlour", "lounge"), ("Scullery", "scullery"), ("Pantry", "storage", "kitchen"), ("Boots", "storage")],
        side=[("Bedroom", "bedroom"), ("Nursery", "nursery"), ("Study", "study"), ("Guest", "guest"), ("Bath", "bath")],
        garden=[("Garden", "garden"), ("Orchard", "meadow"), ("HenRun", "meadow", "path"), ("Patio", "deck")])
    L.finish("Entry", [("Kitchen", 0), ("Study", 1), ("Orchard", 2), ("Nursery", 3), ("Pantry", 4), ("HenRun", 5)],
             pipes=["Garden", "Bath", "Scullery", "Orchard", "Pantry"], extra_cabinets=["Living"])
    tour(L, "Entry", L.neighbours("Entry")[0])
    L.write()


def captains_rectory():
    # An old rectory in an L round its walled garden: the parish rooms along the top, the
    # family's down the side.
    L, _ = floorplans.l_cottage(
        "captains_rectory", 92, 66, seed=43, arm_h=24, arm_w=30,
        top=[("Parlour", "lounge"), ("Library", "study", "parquet"), ("Kitchen", "kitchen"), ("Vestry", "office"),
             ("Entry", "entry"), ("Music", "music"), ("Scullery", "scullery"), ("Coalhole", "cellar")],
        side=[("Dining", "dining"), ("Bedroom", "bedroom"), ("Nursery", "nursery"), ("Guest", "guest"),
              ("Bath", "bath")],
        garden=[("WalledGarden", "garden", "path"), ("Orchard", "meadow"), ("Glasshouse", "garden"),
                ("Terrace", "deck")])
    L.finish("Entry", [("Library", 0), ("Kitchen", 1), ("Vestry", 2), ("Nursery", 3), ("Orchard", 4), ("Coalhole", 5)],
             pipes=["Bath", "Scullery", "Coalhole", "WalledGarden", "Glasshouse", "Orchard"],
             extra_cabinets=["Parlour", "Dining"])
    tour(L, "Entry", L.neighbours("Entry")[0])
    L.write()


def missions_workshop():
    # A toy workshop in an L round its yard: benches and machines along the top, the owners'
    # rooms down the side.
    L, _ = floorplans.l_cottage(
        "missions_workshop", 86, 60, seed=67, arm_h=21, arm_w=25,
        top=[("Assembly", "workshop"), ("Showroom", "shop"), ("Paintshop", "workshop", "honey"), ("Reception", "entry"),
             ("Canteen", "canteen"), ("Storeroom", "storage"), ("Office", "office")],
        side=[("Living", "living"), ("Kitchen", "kitchen"), ("Bedroom", "bedroom"), ("Nursery", "nursery"),
              ("Bath", "bath")],
        garden=[("Yard", "meadow", "path"), ("Loading", "deck"), ("Garden", "garden")])
    L.finish("Reception", [("Assembly", 0), ("Paintshop", 1), ("Office", 2), ("Loading", 3), ("Kitchen", 4),
                           ("Nursery", 5)],
             pipes=["Storeroom", "Bath", "Loading", "Yard", "Kitchen"], extra_cabinets=["Assembly"])
    L.write()


def birds_bakery():
    # A bakery with the family's flat round a courtyard where the birds hide: the shop and the
    # bakehouse on the street, the flat at the back.
    L, _ = floorplans.courtyard(
        "birds_bakery", 82, 62, seed=23, depth=(15, 15, 15, 16),
        top=[("Bakehouse", "bakery"), ("Shop", "shop"), ("Entry", "entry"), ("Office", "office"), ("Flour", "storage"),
             ("Storeroom", "storage")],
        bottom=[("Living", "living"), ("Bedroom", "bedroom"), ("Kitchen", "kitchen"), ("Nursery", "nursery"),
                ("Guest", "guest"), ("Bath", "bath")],
        left=[("Pantry", "storage", "kitchen"), ("Coldroom", "cellar", "bath")],
        right=[("Dining", "dining"), ("Den", "study")],
        yard=[("Courtyard", "garden"), ("Herbs", "meadow", "path")])
    L.finish("Entry", [("Bakehouse", 0), ("Office", 1), ("Den", 2), ("Nursery", 3), ("Herbs", 4), ("Pantry", 5)],
             pipes=["Storeroom", "Coldroom", "Courtyard", "Bath", "Herbs", "Pantry"], extra_cabinets=["Bakehouse"])
    tour(L, "Entry", L.neighbours("Entry")[0])
    L.write()


def escape_apartments():
    # A block of flats round a shared courtyard: small rooms, each flat opening into the next and
    # onto the yard, the stairs and the lobby on the street side.
    L, _ = floorplans.courtyard(
        "escape_apartments", 84, 60, seed=71, depth=(14, 13, 13, 14),
        top=[("FlatA_Living", "living"), ("FlatB_Living", "lounge"), ("FlatA_Bed", "bedroom"), ("FlatB_Kitchen", "kitchen"),
             ("FlatC_Living", "living", "parquet"), ("FlatC_Bed", "nursery"), ("FlatA_Bath", "bath")],
        bottom=[("Lobby", "entry"), ("FlatD_Living", "living", "carpet_sage"), ("FlatE_Living", "lounge"),
                ("Stairs", "stairs"), ("FlatD_Kitchen", "kitchen"), ("Mailroom", "storage", "stone"),
                ("Bins", "storage", "concrete")],
        left=[("Laundry", "scullery"), ("FlatE_Bed", "guest")],
        right=[("FlatF_Living", "study"), ("FlatF_Bath", "bath")],
        yard=[("Courtyard", "garden"), ("Bikes", "deck")])
    L.finish("Lobby", [("FlatA_Living", 0), ("FlatC_Bed", 1), ("FlatD_Kitchen", 2), ("FlatF_Living", 3),
                       ("Courtyard", 4), ("Laundry", 5)],
             pipes=["FlatA_Bath", "Mailroom", "Laundry", "Courtyard", "Bins", "FlatF_Bath"])
    tour(L, "Lobby", L.neighbours("Lobby")[0])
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
    L.write(embed=True)


if __name__ == "__main__":
    levelgen.output_to(sys.argv)
    for make in (birds_cottage, birds_bakery, birds_farmhouse, captains_hotel, captains_manor, captains_rectory,
                 missions_school, missions_workshop, missions_townhouse, escape_cellar, escape_apartments, escape_villa,
                 fallback):
        make()
