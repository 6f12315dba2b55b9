# sources of the outputs area
