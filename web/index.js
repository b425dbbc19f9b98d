// The pupil's page: the login screen, or the menu of the user whose token the address holds.
import { Tarovin } from './tarovin.js';

Tarovin.start(document.getElementById('player'), { entry: 'pupil' });
