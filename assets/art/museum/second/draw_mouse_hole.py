"""Notes on how the game places the mouse hole's pictures, called from draw_second.py's slot 2."""


def scene_notes(F):
    F.note("In the game (tools/scenes/exhibits/second_mouse_hole.py) the hand is shown at half its drawn size, its "
           "fingertip at the hole's edge (centre (1300, 869)) and, reaching in, inside the hole (centre (1278, 859)); "
           "mouse_hand_cheese is its child. Taking the bean hides the hand, the eyes and the hole's click area.")
